// Where the visual theme draws: the rings over an edit box, and the pieces of a group box's frame.
// Coordinates count from the control's top-left corner; W and H are its outer width and height. A ring at
// inset k is the 1-pixel rectangle outline k pixels inside the edge. Halves are integer divisions,
// truncated toward zero.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/core/rules/geometry.h"

#include <array>
#include <optional>

namespace ui {

// The four 1-pixel lines (top, bottom, left, right) of the ring at `inset` inside `outer`; none when the
// rectangle is too small to have one. An edit box's rings are those at insets 0 and 1.
std::optional<std::array<Rect, 4>> ringLines(Rect outer, int inset);

using TitleAlignment = HorizontalAlignment;

// Where a title of width cx goes in a group box of width W, and the columns of the gap that it opens in
// the frame's top line, both ends included:
//   Left    title at 9,               gap 8 to cx + 9
//   Centre  title at (W - cx)/2,      gap (W - cx)/2 - 5 to (W - cx)/2 + cx + 4
//   Right   title at W - 10 - cx,     gap W - 10 - cx to W - 11
// A title wider than the box is placed by the same rules; nothing is clipped to the box here.
struct TitlePlace {
    int titleLeft;
    int gapFirst;
    int gapLast;
    friend bool operator==(const TitlePlace&, const TitlePlace&) = default;
};

TitlePlace titlePlace(TitleAlignment alignment, int boxWidth, int titleWidth);

// The pieces of a group box of `box` size whose title, measured in its font, is cx wide and cy high (no
// title: cx = 0, and cy the line height of the default font). The frame's top line is at T = cy/2. A
// front-end paints them in this order, over the box's picture:
//   1. the title box (its left edge from the alignment, width cx, y = 0 to cy - 1) filled with the brush
//      that the parent gives for the box;
//   2. the strips filled with the brush: y = 0 to T + 1 across the whole width, the two leftmost and the
//      two rightmost columns, the two bottom rows;
//   3. the frame, an outline from (0, T) to (W - 1, H - 1), in the frame colour;
//   4. the colour b read back from pixel (0, 0);
//   5. each corner cut: three pixels along each side of the corner become b, and the two pixels of the
//      diagonal inside them the frame colour (top left: b at (0, T), (0, T + 1), (0, T + 2), (1, T),
//      (2, T); frame at (2, T + 1), (1, T + 2); the other corners mirrored);
//   6. with a title, the gap in row T painted b, then the title drawn on one line, without background,
//      its top at y = 0, in the text colour.
struct GroupBoxGeometry {
    int frameTop = 0; // T
    std::optional<Rect> titleBox;
    std::array<Rect, 4> strips;
    std::array<Rect, 4> frame;
    std::array<Point, 20> cornerBackground;
    std::array<Point, 8> cornerFrame;
    std::optional<Rect> gap; // in row T
};

GroupBoxGeometry groupBoxGeometry(Size box, TitleAlignment alignment, bool hasTitle, int titleWidth,
                                  int titleHeight);

} // namespace ui
