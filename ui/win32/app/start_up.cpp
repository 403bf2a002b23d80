#include "ui/win32/app/start_up.h"

#include "ui/win32/keyboard/key_preview.h"
#include "ui/win32/text/wide_text.h"
#include "ui/win32/window/window_builder.h"

#include "calc/volume.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <string>

namespace ui::win32 {
namespace {

class ComApartment {
public:
    ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (initialised_)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool initialised_;
};

void enterProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return;
    path.resize(slash == 2 && path[1] == L':' ? slash + 1 : slash); // "C:\" keeps its backslash
    SetCurrentDirectoryW(path.c_str());
}

void registerCommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
}

} // namespace

int runMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return startUpFailed;
        if (previewKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int startUp(const WindowDefinition& definition) {
    const ComApartment com;
    enterProgramFolder();
    calc::setFloatingPointEnvironment();
    registerCommonControls();

    const BuildResult built = buildMainWindow(definition);
    if (!built.window) {
        OutputDebugStringW((L"The start window cannot be built: " + fromUtf8(built.error) + L"\n").c_str());
        MessageBoxW(nullptr, L"加载启动窗口失败。", L"Corvalen", MB_ICONERROR);
        return startUpFailed;
    }
    runMessageLoop();
    return 0;
}

} // namespace ui::win32
