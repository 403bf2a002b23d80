// The effects of a transparent label: a copy of the text drawn before the text itself.
#pragma once

#include "ui/core/rules/geometry.h"
#include "ui/core/rules/rgb.h"

namespace ui {

// What an effect draws before the main text: with `copy`, the text in `copyColour` moved by `copyOffset`;
// the main text then goes to `textOffset`, in the label's own colour.
//   0 (or any other number)  no copy, the text in place
//   1                        a white copy one pixel right and down, then the text in place
//   2                        a white copy in place, then the text one pixel right and down
//   3                        a black copy two pixels right and down, then the text in place
struct LabelEffect {
    bool copy = false;
    Rgb copyColour;
    Point copyOffset;
    Point textOffset;
    friend bool operator==(const LabelEffect&, const LabelEffect&) = default;
};

LabelEffect labelEffect(int effect);

} // namespace ui
