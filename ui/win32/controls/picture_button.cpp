#include "ui/win32/controls/picture_button.h"

#include "ui/win32/app/resources.h"
#include "ui/win32/controls/control_font.h"
#include "ui/win32/controls/picture.h"
#include "ui/win32/text/wide_text.h"

#include <commctrl.h>

#include <optional>
#include <utility>

namespace ui::win32 {
namespace {

constexpr UINT_PTR pictureSubclassId = 0x50696342; // "PicB"

LRESULT CALLBACK keepPicture(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                             DWORD_PTR picture) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(button, &keepPicture, id);
        const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
        delete reinterpret_cast<Picture*>(picture);
        return result;
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

DWORD buttonStyle(const PictureButtonSettings& settings, const ControlFrame& frame, bool withPicture) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (settings.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    if (withPicture)
        style |= BS_BITMAP;
    if (frame.tabStop)
        style |= WS_TABSTOP;
    if (frame.disabled)
        style |= WS_DISABLED;
    return style;
}

} // namespace

HWND createControl(const PictureButtonSettings& settings, const ControlFrame& frame) {
    std::optional<Picture> picture = decodePicture(resourceBytes(settings.picture));
    const Place& place = frame.place;
    HWND button = CreateWindowExW(
        0, L"Button", fromUtf8(settings.caption).c_str(), buttonStyle(settings, frame, picture.has_value()),
        place.left, place.top, place.width, place.height, frame.parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(frame.id)), GetModuleHandleW(nullptr), nullptr);
    if (button == nullptr)
        return nullptr;
    setControlFont(button, settings.font);
    if (picture) {
        auto* kept = new Picture(std::move(*picture));
        SetWindowSubclass(button, &keepPicture, pictureSubclassId, reinterpret_cast<DWORD_PTR>(kept));
        SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(kept->bitmap()));
    }
    return button;
}

} // namespace ui::win32
