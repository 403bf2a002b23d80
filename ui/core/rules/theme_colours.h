// The colours of the visual theme: its three schemes, the darkening of a colour that its disabled frames
// use, and which colour goes where. Face and window are the two system colours the theme draws with: the
// button face and the background of text entry (white on most desktops); the front-end reads them.
#pragma once

#include "ui/core/rules/rgb.h"

#include <optional>

namespace ui {

struct SchemeColours {
    Rgb editRing;   // the outer ring of an edit box, and the frames of the flat controls
    Rgb groupFrame; // the frame of a group box
    friend bool operator==(const SchemeColours&, const SchemeColours&) = default;
};

// Scheme 1, 2 or 3; none for any other number, with which the theme is off.
//   1 -> ring RGB(123, 158, 189)   2 -> ring RGB(164, 185, 127)   3 -> ring RGB(198, 197, 215)
//   the group-box frame is RGB(191, 184, 191) in all three
std::optional<SchemeColours> schemeColours(int scheme);

// `colour` with `amount` taken from each of its red, green and blue parts in one subtraction of
// amount × 0x010101 from the packed value 0x00BBGGRR, so a part smaller than `amount` borrows from the
// part above it (blue from nothing, wrapping round). What is left above the blue part is dropped.
//   darken(RGB(239, 239, 239), 32) -> RGB(207, 207, 207)
//   darken(RGB(16, 64, 64), 32)    -> RGB(240, 31, 32)     red borrows from green
//   darken(RGB(0, 0, 0), 32)       -> RGB(224, 223, 223)
Rgb darken(Rgb colour, int amount);

// The two rings that the theme draws over a framed edit box, one pixel each.
struct EditBoxRings {
    Rgb outer; // the scheme's edit ring; darken(face, 32) when the box is disabled
    Rgb inner; // the window colour; face when the box is disabled or read-only
    friend bool operator==(const EditBoxRings&, const EditBoxRings&) = default;
};

EditBoxRings editBoxRings(const SchemeColours& scheme, bool disabled, bool readOnly, Rgb face, Rgb window);

// The colours of the flat controls (push buttons without a picture, check boxes, radio buttons, combo
// boxes and their lists, spin boxes).
struct FlatColours {
    Rgb ring;        // frames: the scheme's edit ring; darken(face, 32) when disabled
    Rgb face;        // buttons
    Rgb pressedFace; // a button held down: darken(face, 16)
    Rgb field;       // where the user reads or marks a value: the window colour; face when disabled
    friend bool operator==(const FlatColours&, const FlatColours&) = default;
};

FlatColours flatColours(const SchemeColours& scheme, bool enabled, Rgb face, Rgb window);

} // namespace ui
