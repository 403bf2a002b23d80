// Prints where the client area of a top-level window lies inside the window, frame included: "X Y", the
// offset of the client area's top-left corner from the window's. The scripts that drive a program's window
// under wine click at places given in client coordinates, and wine draws the frame itself, as wide as its
// own metrics make it.
//   window_client_origin.exe TITLE_START
// The window is the first visible top-level window whose title starts with TITLE_START (plain ASCII, so that
// the command line's code page does not matter). Exit code 1 when there is none.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Search {
    std::wstring titleStart;
    HWND found = nullptr;
};

BOOL CALLBACK visit(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (IsWindowVisible(window) &&
        std::wcsncmp(title, search.titleStart.c_str(), search.titleStart.size()) == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_client_origin TITLE_START\n");
        return 2;
    }
    Search search;
    for (const char* c = argv[1]; *c != '\0'; ++c) {
        search.titleStart += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    }
    EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
    RECT outer{};
    POINT client{0, 0};
    if (search.found == nullptr || !GetWindowRect(search.found, &outer) ||
        !ClientToScreen(search.found, &client)) {
        std::fprintf(stderr, "no visible window whose title starts with \"%s\"\n", argv[1]);
        return 1;
    }
    std::printf("%ld %ld\n", client.x - outer.left, client.y - outer.top);
    return 0;
}
