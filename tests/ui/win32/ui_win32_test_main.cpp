// The window tests run on the GUI thread that the program's start-up would prepare: COM apartment-threaded
// (the picture decoder needs it), the common controls registered, the floating-point environment set.
#include "calc/volume.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    calc::setFloatingPointEnvironment();
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
