// Where a picture box draws its picture inside the space within its border (its client area).
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/core/rules/geometry.h"

namespace ui {

// Where display mode 2 puts a picture of `picture` size in a client area of `box` size, relative to the
// area's top-left corner. A picture that fits both ways keeps its size; otherwise it is scaled by the
// smaller of the two ratios box ÷ picture (a direction that fits counting as 1), each scaled side
// truncated to whole pixels. Either way it is centred, each offset half the spare space rounded down. It
// is never enlarged. An empty picture or box gives an empty rectangle.
//   shrunkToFit({310, 190}, {312, 192}) -> {1, 1, 310, 190}
//   shrunkToFit({320, 180}, {160, 160}) -> {0, 35, 160, 90}
Rect shrunkToFit(Size picture, Size box);

// The rectangle the picture is drawn into, in the box's coordinates; the picture is clipped to `client`.
//   NaturalSize  at the client area's top-left corner, at its own size
//   Stretched    the whole client area
//   ShrunkToFit  shrunkToFit, moved into the client area
Rect picturePlace(PicBoxDisplay display, Size picture, Rect client);

} // namespace ui
