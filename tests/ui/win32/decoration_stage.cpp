#include "decoration_stage.h"

#include "ui/win32/window/colour_query.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace decorationtest {
namespace {

const wchar_t* const stageClass = L"CorvalenDecorationStage";
const wchar_t* const panelClass = L"CorvalenDecorationPanel";

LRESULT CALLBACK stageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client,
                 reinterpret_cast<HBRUSH>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        return 1;
    }
    case WM_COMMAND:
        if (auto* commands =
                static_cast<std::vector<std::pair<WPARAM, LPARAM>>*>(GetPropW(window, L"commands")))
            commands->emplace_back(wParam, lParam);
        return 0;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        if (const auto answer = ui::win32::answerColourQuery(message, reinterpret_cast<HDC>(wParam),
                                                             reinterpret_cast<HWND>(lParam)))
            return *answer;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerClasses() {
    static const bool done = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = stageProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = stageClass;
        RegisterClassExW(&windowClass);
        windowClass.lpszClassName = panelClass;
        RegisterClassExW(&windowClass);
        return true;
    }();
    (void)done;
}

Image capture(HDC source, int width, int height) {
    Image image{width, height, std::vector<COLORREF>(static_cast<std::size_t>(width) * height)};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(source);
    HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixel = static_cast<const std::uint8_t*>(bits);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = RGB(pixel[i * 4 + 2], pixel[i * 4 + 1], pixel[i * 4]);
    SelectObject(memory, before);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return image;
}

} // namespace

Image Image::part(int left, int top, int w, int h) const {
    Image result{w, h, {}};
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x)
            result.pixels.push_back(at(x, y));
    return result;
}

std::string colourName(COLORREF colour) {
    char name[32];
    std::snprintf(name, sizeof(name), "RGB(%d, %d, %d)", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return name;
}

void saveImage(const Image& image, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
    for (const COLORREF pixel : image.pixels) {
        const unsigned char rgb[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    std::fclose(file);
}

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

Stage::Stage(int width, int height, COLORREF background) {
    registerClasses();
    background_ = CreateSolidBrush(background);
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, stageClass, L"stage", WS_POPUP, 0, 0, width, height, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_ == nullptr) {
        ADD_FAILURE() << "no stage window (error " << GetLastError() << "): is the display there?";
        std::abort();
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(background_));
    SetPropW(window_, L"commands", &commands_);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    pumpMessages();
}

Stage::~Stage() {
    RemovePropW(window_, L"commands");
    DestroyWindow(window_);
    pumpMessages();
    DeleteObject(background_);
    for (HBRUSH brush : panelBrushes_)
        DeleteObject(brush);
}

std::vector<std::pair<WPARAM, LPARAM>> Stage::commands() const {
    return commands_;
}

HWND Stage::addPanel(RECT place, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    panelBrushes_.push_back(brush);
    HWND panel = CreateWindowExW(0, panelClass, L"", WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top,
                                 place.right - place.left, place.bottom - place.top, window_, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush));
    show(panel);
    return panel;
}

void Stage::show(HWND control) {
    SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

Image Stage::painted() {
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return onScreen();
}

Image Stage::paintedAtOnce() {
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return onScreen();
}

Image Stage::onScreen() {
    pumpMessages();
    RECT client;
    GetClientRect(window_, &client);
    HDC dc = GetDC(window_);
    Image image = capture(dc, client.right, client.bottom);
    ReleaseDC(window_, dc);
    return image;
}

Image textImage(int width, int height, COLORREF background, HFONT font, COLORREF colour,
                const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ bitmapBefore = SelectObject(memory, bitmap);
    const RECT all{0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    HGDIOBJ fontBefore = SelectObject(memory, font);
    SetBkMode(memory, TRANSPARENT);
    SetTextColor(memory, colour);
    TextOutW(memory, 0, 0, text.c_str(), static_cast<int>(text.size()));
    SelectObject(memory, fontBefore);
    Image image = capture(memory, width, height);
    SelectObject(memory, bitmapBefore);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

bool dark(COLORREF colour) {
    return std::max({GetRValue(colour), GetGValue(colour), GetBValue(colour)}) < 160;
}

double coverage(COLORREF pixel, COLORREF beneath, COLORREF ink) {
    const int parts[3][3] = {{GetRValue(pixel), GetRValue(beneath), GetRValue(ink)},
                             {GetGValue(pixel), GetGValue(beneath), GetGValue(ink)},
                             {GetBValue(pixel), GetBValue(beneath), GetBValue(ink)}};
    double share = 1;
    for (const auto& part : parts) {
        const int span = part[2] - part[1];
        if (span == 0) {
            if (part[0] != part[1])
                return -1;
            continue;
        }
        const double s = static_cast<double>(part[0] - part[1]) / span;
        if (s < 0 || s > 1)
            return -1;
        share = std::min(share, s);
    }
    return share;
}

} // namespace decorationtest
