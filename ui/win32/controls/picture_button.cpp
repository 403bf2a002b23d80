#include "ui/win32/controls/picture_button.h"

#include "ui/win32/app/resources.h"
#include "ui/win32/controls/control_font.h"
#include "ui/win32/controls/picture.h"
#include "ui/win32/controls/released_with_control.h"

#include <optional>
#include <utility>

namespace ui::win32 {
namespace {

void deletePicture(Picture* picture) {
    delete picture;
}

DWORD buttonStyle(const PictureButtonSettings& settings, bool withPicture) {
    DWORD style = settings.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (withPicture)
        style |= BS_BITMAP;
    return style;
}

} // namespace

HWND createControl(const PictureButtonSettings& settings, const ControlFrame& frame) {
    std::optional<Picture> picture = decodePicture(resourceBytes(settings.picture));
    HWND button = createControlWindow(frame, L"Button", buttonStyle(settings, picture.has_value()), 0,
                                      settings.caption);
    if (button == nullptr)
        return nullptr;
    setControlFont(button, settings.font);
    if (picture) {
        auto* kept = new Picture(std::move(*picture));
        releaseWithControl<&deletePicture>(button, kept);
        SendMessageW(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(kept->bitmap()));
    }
    return button;
}

} // namespace ui::win32
