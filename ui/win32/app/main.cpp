// The Windows program's entry point. Its command line is not read: every text the program shows comes
// from its definition, through the W functions.
#include "ui/core/definition/window_definition.h"
#include "ui/win32/app/start_up.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return ui::win32::startUp(ui::mainWindowDefinition());
}
