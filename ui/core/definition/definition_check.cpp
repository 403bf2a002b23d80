#include "ui/core/definition/definition_check.h"

#include <map>

namespace ui {
namespace {

bool windowRaises(Event event) {
    return event == Event::Created || event == Event::Moved || event == Event::Resized;
}

bool controlRaises(const KindSettings& settings, Event event) {
    return event == Event::Clicked && raisesClicked(settings);
}

std::string describe(const ControlDefinition& control, std::string_view problem) {
    std::string text = "control \"";
    text += control.name;
    text += "\": ";
    text += problem;
    return text;
}

} // namespace

std::string checkDefinition(const WindowDefinition& definition) {
    for (const EventBinding& binding : definition.window.events)
        if (!windowRaises(binding.event) || binding.handler == nullptr)
            return "the window has a binding to an event it does not raise";

    std::map<std::string_view, const ControlDefinition*> byName;
    for (const ControlDefinition& control : definition.controls) {
        if (control.name.empty())
            return "a control has no name";
        if (!byName.emplace(control.name, &control).second)
            return describe(control, "the name is used twice");
        for (const EventBinding& binding : control.events)
            if (!controlRaises(control.settings, binding.event) || binding.handler == nullptr)
                return describe(control, "a binding to an event this kind does not raise");
    }
    for (const ControlDefinition& control : definition.controls) {
        if (control.parent.empty())
            continue;
        const auto parent = byName.find(control.parent);
        if (parent == byName.end())
            return describe(control, "unknown parent");
        // Only one level of group boxes, so that re-parenting can never form a cycle.
        if (!isGroupBox(parent->second->settings) || !parent->second->parent.empty())
            return describe(control, "the parent is not a group box lying in the window");
    }
    return {};
}

} // namespace ui
