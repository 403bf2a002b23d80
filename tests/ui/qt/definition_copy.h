// Variants of the program's window: a modifiable copy of its definition (shared with the other front-end's
// tests), and the window built from one.
#pragma once

#include "ui/qt/window/window_builder.h"

#include "window_definition_copy.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace uitest {

using uishared::DefinitionCopy;

// The window of a variant, built and active like the fixture's own; null when it cannot be built.
inline std::unique_ptr<ui::qt::MainWindow> buildActive(const DefinitionCopy& copy) {
    ui::qt::BuildResult built = ui::qt::buildMainWindow(copy.definition());
    EXPECT_NE(built.window, nullptr) << built.error.toStdString();
    if (built.window) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(built.window.get()));
    }
    return std::move(built.window);
}

} // namespace uitest
