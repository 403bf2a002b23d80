// Making the live window from a window definition.
#pragma once

#include "ui/core/definition/window_definition.h"
#include "ui/win32/window/main_window.h"

#include <memory>
#include <string>

namespace ui::win32 {

struct BuildResult {
    std::unique_ptr<MainWindow> window; // null when the definition cannot be built
    std::string error;                  // why, for the log; empty on success
};

// Builds, raises the created event, shows and activates the window, in this order:
//   1. the window, hidden, with its settings, its outer rectangle centred on the primary screen
//      (centredOuterRect over the whole screen, not the work area) or at its stored place;
//   2. the controls, hidden, as children of the window, in reverse definition order, at their places,
//      with their disabled and tab-stop flags, pointers and click bindings;
//   3. each control whose parent is a group box moved into it (SetParent), keeping its left and top,
//      which now count from the group box; then each control's colours recorded for the control-colour
//      query that its parent answers (colour_query.h), a group box marked as answering for itself;
//   4. the controls of each parent stacked in definition order, the first on top;
//   5. the visible controls shown;
//   6. the created event, while the window is still hidden;
//   7. the moved event, then the resized event; from then on every move and resize raises them;
//   8. the keyboard rules attached (key_preview.h, initial_focus.h), then the window shown and
//      activated; activation places the focus on the first candidate of the focus order. From then on
//      the window's destruction ends the message loop.
// A definition that cannot be built (checkDefinition in definition_check.h), or a window or control that
// the window system refuses, gives no window, and no window is left behind.
BuildResult buildMainWindow(const WindowDefinition& definition);

} // namespace ui::win32
