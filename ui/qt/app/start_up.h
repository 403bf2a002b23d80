// The program's start-up: what main() does once the QApplication exists.
#pragma once

#include "ui/core/definition/window_definition.h"

namespace ui::qt {

// The exit code of a start-up that failed (255 at the shell): no display, or a window that cannot be built.
inline constexpr int startUpFailed = -1;

// Installs the Simplified Chinese translation of Qt's own texts (QtTranslation) for as long as it runs,
// sets the floating-point environment of the GUI thread, builds the window from `definition` and runs the
// event loop until the last window is closed; returns 0. When the window cannot be built it shows an
// error box with no owner window, runs no event loop, and returns startUpFailed.
int startUp(const WindowDefinition& definition);

} // namespace ui::qt
