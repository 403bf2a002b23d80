#include "ui/core/rules/picture_placement.h"

#include <cstdint>

namespace ui {

Rect shrunkToFit(Size picture, Size box) {
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0)
        return {};
    Size size = picture;
    if (picture.width > box.width || picture.height > box.height) {
        // Ratios compared and applied in integers, so that a side scaled by its own ratio comes out as
        // exactly the box's side and the other is truncated, never rounded by floating point.
        const std::int64_t pw = picture.width, ph = picture.height, bw = box.width, bh = box.height;
        if (bw * ph <= bh * pw)
            size = {box.width, static_cast<int>(ph * bw / pw)};
        else
            size = {static_cast<int>(pw * bh / ph), box.height};
    }
    return {(box.width - size.width) / 2, (box.height - size.height) / 2, size.width, size.height};
}

Rect picturePlace(PicBoxDisplay display, Size picture, Rect client) {
    switch (display) {
    case PicBoxDisplay::Stretched:
        return client;
    case PicBoxDisplay::ShrunkToFit: {
        const Rect fit = shrunkToFit(picture, {client.width, client.height});
        return {client.left + fit.left, client.top + fit.top, fit.width, fit.height};
    }
    case PicBoxDisplay::NaturalSize:
        break;
    }
    return {client.left, client.top, picture.width, picture.height};
}

} // namespace ui
