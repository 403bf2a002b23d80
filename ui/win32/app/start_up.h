// The program's start-up: what the entry point does.
#pragma once

#include "ui/core/definition/window_definition.h"

namespace ui::win32 {

// The exit code of a start-up that failed (255 at a POSIX shell): a window that cannot be built.
inline constexpr int startUpFailed = -1;

// Initialises COM on the thread, apartment-threaded, as the picture decoder needs it (and uninitialises
// it at the end); makes the program's folder the current directory; sets the floating-point environment
// of the GUI thread (calc/volume.h); registers the common controls; builds the window from `definition`
// and runs the message loop until the window is gone; returns 0. When the window cannot be built it shows
// an error box with no owner window, runs no message loop, and returns startUpFailed.
int startUp(const WindowDefinition& definition);

// Takes and dispatches the thread's messages until WM_QUIT, each key press first offered to the key
// preview of its window (keyboard/key_preview.h); a key it takes is neither translated nor dispatched.
// Returns the exit code that WM_QUIT carries.
int runMessageLoop();

} // namespace ui::win32
