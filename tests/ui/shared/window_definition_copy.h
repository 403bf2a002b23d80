// A modifiable copy of the program's window definition, for tests that build or check variants of the
// window.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace uishared {

struct DefinitionCopy {
    DefinitionCopy() {
        const ui::WindowDefinition& original = ui::mainWindowDefinition();
        window = original.window;
        controls.assign(original.controls.begin(), original.controls.end());
    }

    ui::ControlDefinition& entry(std::string_view name) {
        for (ui::ControlDefinition& control : controls)
            if (control.name == name)
                return control;
        throw std::invalid_argument("no such control");
    }

    // Refers to this copy, which must outlive every window built from it.
    ui::WindowDefinition definition() const { return {window, controls}; }

    ui::WindowSettings window;
    std::vector<ui::ControlDefinition> controls;
};

} // namespace uishared
