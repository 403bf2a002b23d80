#include "ui/core/rules/theme_geometry.h"

namespace ui {

std::optional<std::array<Rect, 4>> ringLines(Rect outer, int inset) {
    const Rect ring{outer.left + inset, outer.top + inset, outer.width - 2 * inset, outer.height - 2 * inset};
    if (ring.width <= 0 || ring.height <= 0)
        return std::nullopt;
    const int right = ring.left + ring.width - 1;
    const int bottom = ring.top + ring.height - 1;
    return std::array<Rect, 4>{
        Rect{ring.left, ring.top, ring.width, 1}, Rect{ring.left, bottom, ring.width, 1},
        Rect{ring.left, ring.top, 1, ring.height}, Rect{right, ring.top, 1, ring.height}};
}

TitlePlace titlePlace(TitleAlignment alignment, int boxWidth, int titleWidth) {
    switch (alignment) {
    case TitleAlignment::Centre: {
        const int left = (boxWidth - titleWidth) / 2;
        return {left, left - 5, left + titleWidth + 4};
    }
    case TitleAlignment::Right: {
        const int left = boxWidth - 10 - titleWidth;
        return {left, left, boxWidth - 11};
    }
    case TitleAlignment::Left:
        break;
    }
    return {9, 8, titleWidth + 9};
}

GroupBoxGeometry groupBoxGeometry(Size box, TitleAlignment alignment, bool hasTitle, int titleWidth,
                                  int titleHeight) {
    const int W = box.width;
    const int H = box.height;
    const int cx = hasTitle ? titleWidth : 0;
    const int T = titleHeight / 2;
    const TitlePlace place = titlePlace(alignment, W, cx);

    GroupBoxGeometry g;
    g.frameTop = T;
    if (hasTitle) {
        g.titleBox = Rect{place.titleLeft, 0, cx, titleHeight};
        g.gap = Rect{place.gapFirst, T, place.gapLast - place.gapFirst + 1, 1};
    }
    g.strips = {Rect{0, 0, W, T + 2}, Rect{0, 0, 2, H}, Rect{W - 2, 0, 2, H}, Rect{0, H - 2, W, 2}};
    g.frame = {Rect{0, T, W, 1}, Rect{0, H - 1, W, 1}, Rect{0, T, 1, H - T}, Rect{W - 1, T, 1, H - T}};
    g.cornerBackground = {Point{0, T},         Point{0, T + 1},     Point{0, T + 2},     Point{1, T},
                          Point{2, T},         Point{W - 1, T},     Point{W - 2, T},     Point{W - 3, T},
                          Point{W - 1, T + 1}, Point{W - 1, T + 2}, Point{0, H - 1},     Point{0, H - 2},
                          Point{0, H - 3},     Point{1, H - 1},     Point{2, H - 1},     Point{W - 1, H - 1},
                          Point{W - 1, H - 2}, Point{W - 1, H - 3}, Point{W - 2, H - 1}, Point{W - 3, H - 1}};
    g.cornerFrame = {Point{2, T + 1}, Point{1, T + 2}, Point{W - 3, T + 1}, Point{W - 2, T + 2},
                     Point{1, H - 3}, Point{2, H - 2}, Point{W - 3, H - 2}, Point{W - 2, H - 3}};
    return g;
}

} // namespace ui
