// The Win32 floor for the start-up benchmark under wine: the least a Win32 program does to show a window of
// the calculator's outer size, built like corvalen.exe (mingw-w64, static, the same build type). One window
// class, one sizeable window with a caption, 522 x 498 with its frame, centred; it paints its white
// background and nothing else. bench/wine_startup.sh measures it beside corvalen.exe.
//   empty_window_win32.exe [--text]
// With --text it also draws one line of Chinese text in 宋体, the Song-style face of the calculator's labels:
// beside the empty window that shows what drawing Chinese text at all costs under wine.
#include <windows.h>

#include <cwchar>

namespace {

HFONT textFont = nullptr;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (textFont != nullptr) {
            const HGDIOBJ previous = SelectObject(dc, textFont);
            const wchar_t* text = L"卧式椭圆封头储罐的容积";
            TextOutW(dc, 20, 60, text, static_cast<int>(std::wcslen(text)));
            SelectObject(dc, previous);
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    if (std::wcscmp(commandLine, L"--text") == 0) {
        textFont =
            CreateFontW(-21, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"CorvalenStartUpFloor";
    if (RegisterClassExW(&windowClass) == 0) {
        return 1;
    }
    constexpr int width = 522;
    constexpr int height = 498;
    HWND window = CreateWindowExW(
        0, windowClass.lpszClassName, L"Corvalen start-up floor",
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
        (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
