#include "ui/win32/controls/pic_box.h"

#include "ui/win32/app/resources.h"
#include "ui/win32/controls/colour_ref.h"
#include "ui/win32/controls/picture.h"
#include "ui/win32/controls/trans_label.h"

#include "ui/core/rules/edges.h"
#include "ui/core/rules/picture_placement.h"

#include <memory>
#include <optional>
#include <vector>

namespace ui::win32 {

const wchar_t* const picBoxClass = L"CorvalenPicBox";

namespace {

// What a picture box keeps for as long as it exists.
struct PicBoxData {
    bool animate = true;
    HBRUSH brush = nullptr;
    std::optional<Picture> picture;
    PicBoxDisplay display = PicBoxDisplay::NaturalSize;
    std::vector<EdgeRing> border;

    PicBoxData() = default;
    PicBoxData(const PicBoxData&) = delete;
    PicBoxData& operator=(const PicBoxData&) = delete;
    ~PicBoxData() {
        if (brush != nullptr)
            DeleteObject(brush);
    }
};

PicBoxData* dataOf(HWND box) {
    return reinterpret_cast<PicBoxData*>(GetWindowLongPtrW(box, GWLP_USERDATA));
}

// The area within the border; empty when the border takes the whole box.
Rect clientArea(Size box, std::size_t rings) {
    const int width = static_cast<int>(rings);
    const Rect inside{width, width, box.width - 2 * width, box.height - 2 * width};
    return inside.width > 0 && inside.height > 0 ? inside : Rect{};
}

void drawPicture(HDC dc, const Picture& picture, Rect place, Rect client) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ before = SelectObject(source, picture.bitmap());
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, client.left, client.top, client.left + client.width, client.top + client.height);
    const Size size = picture.size();
    if (place.width == size.width && place.height == size.height) {
        BitBlt(dc, place.left, place.top, size.width, size.height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, place.left, place.top, place.width, place.height, source, 0, 0, size.width,
                   size.height, SRCCOPY);
    }
    RestoreDC(dc, saved);
    SelectObject(source, before);
    DeleteDC(source);
}

void paint(HDC dc, Size size, const PicBoxData& data) {
    for (const EdgeLine& line : edgeLines(Rect{0, 0, size.width, size.height}, data.border))
        fillSolid(dc, line.line, toColorRef(line.colour));
    const Rect client = clientArea(size, data.border.size());
    if (client.width <= 0)
        return;
    const RECT area = toRECT(client);
    FillRect(dc, &area, data.brush);
    if (data.picture)
        drawPicture(dc, *data.picture, picturePlace(data.display, data.picture->size(), client), client);
}

// The whole box is drawn off-screen and copied in one step.
void paint(HWND box, HDC dc, const PicBoxData& data) {
    RECT rect;
    GetClientRect(box, &rect);
    const Size size{rect.right, rect.bottom};
    if (size.width <= 0 || size.height <= 0)
        return;
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, size.width, size.height);
    if (memory == nullptr || bitmap == nullptr) {
        if (bitmap != nullptr)
            DeleteObject(bitmap);
        if (memory != nullptr)
            DeleteDC(memory);
        paint(dc, size, data);
        return;
    }
    HGDIOBJ before = SelectObject(memory, bitmap);
    paint(memory, size, data);
    BitBlt(dc, 0, 0, size.width, size.height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

LRESULT CALLBACK picBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCDESTROY:
        delete dataOf(box);
        SetWindowLongPtrW(box, GWLP_USERDATA, 0);
        break;
    case WM_ERASEBKGND:
        // The paint covers every pixel.
        return 1;
    case WM_PAINT: {
        HRGN painted = CreateRectRgn(0, 0, 0, 0);
        const bool any = GetUpdateRgn(box, painted, FALSE) > NULLREGION;
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(box, &ps);
        if (const PicBoxData* data = dataOf(box))
            paint(box, dc, *data);
        EndPaint(box, &ps);
        // The labels over the box are drawn again over what it painted.
        if (any)
            repaintLabelsAbove(box, painted);
        DeleteObject(painted);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

bool registerClass() {
    static const bool registered = registerControlClass(picBoxClass, picBoxProc, 0);
    return registered;
}

} // namespace

HWND createControl(const PicBoxSettings& settings, const ControlFrame& frame) {
    return createControl(settings, frame, resourceBytes(settings.picture));
}

HWND createControl(const PicBoxSettings& settings, const ControlFrame& frame,
                   std::span<const std::byte> picture) {
    if (!registerClass())
        return nullptr;
    HWND box = createControlWindow(frame, picBoxClass, 0, 0, "");
    if (box == nullptr)
        return nullptr;
    auto data = std::make_unique<PicBoxData>();
    data->animate = settings.animate;
    data->brush = CreateSolidBrush(toColorRef(settings.background));
    if (data->brush == nullptr) {
        DestroyWindow(box);
        return nullptr;
    }
    data->picture = decodePicture(picture);
    data->display = settings.display;
    data->border = picBoxBorderRings(settings.border);
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data.release()));
    return box;
}

bool picBoxHasPicture(HWND box) {
    const PicBoxData* data = dataOf(box);
    return data != nullptr && data->picture.has_value();
}

} // namespace ui::win32
