// Three-dimensional edges, as the classic Windows look draws them around buttons and boxes: rings of
// 1-pixel lines, each ring with its top and left lines in one system colour and its bottom and right
// lines in another. A raised edge is lit from the top left, a sunken one from the bottom right. The
// picture box's border styles and the face of a push button that shows a picture are made of them.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/core/rules/geometry.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace ui {

// The system colours edges are drawn in; a front-end maps each one to its own palette.
//   Face         the face of buttons and 3D objects
//   Highlight    the brightest edge, facing the light
//   Light        the 3D light: the outer edge facing the light, between face and highlight
//   Shadow       the edge facing away from the light
//   DarkShadow   the darkest, outer edge facing away from the light
//   WindowFrame  thin frames around windows and boxes
enum class SystemColour { Face, Highlight, Light, Shadow, DarkShadow, WindowFrame };

// One 1-pixel ring of an edge.
struct EdgeRing {
    SystemColour topLeft;     // its top and left lines
    SystemColour bottomRight; // its bottom and right lines
    friend bool operator==(const EdgeRing&, const EdgeRing&) = default;
};

// An edge of two rings, from the outside in.
using Edge = std::array<EdgeRing, 2>;

// Raised: outer ring 3D light / dark shadow, inner ring highlight / shadow.
inline constexpr Edge raisedEdge{
    {{SystemColour::Light, SystemColour::DarkShadow}, {SystemColour::Highlight, SystemColour::Shadow}}};

// Sunken: outer ring shadow / highlight, inner ring dark shadow / 3D light.
inline constexpr Edge sunkenEdge{
    {{SystemColour::Shadow, SystemColour::Highlight}, {SystemColour::DarkShadow, SystemColour::Light}}};

// The rings of a picture box's border style, from the outside in; the border is as many pixels wide on
// every side as it has rings.
//   None                  no ring (as is any number that names no style)
//   Sunken                the sunken edge
//   RaisedDouble          the raised edge, then a ring of face colour
//   ThinSunken            one ring, shadow / highlight
//   SunkenInRaisedDouble  RaisedDouble's three rings, then the sunken edge
//   ThinLine              one ring of window frame colour
std::vector<EdgeRing> picBoxBorderRings(PicBoxBorder border);

// A 1-pixel wide line of an edge, in its colour.
struct EdgeLine {
    Rect line;
    SystemColour colour;
    friend bool operator==(const EdgeLine&, const EdgeLine&) = default;
};

// The lines of `ring` drawn as the ring at `inset` inside `outer`: the rectangle outline `inset` pixels
// inside the edge, from (l, t) to (r, b). In drawing order:
//   top     (l, t) to (r - 1, t)    topLeft
//   left    (l, t) to (l, b - 1)    topLeft
//   bottom  (l, b) to (r, b)        bottomRight
//   right   (r, t) to (r, b)        bottomRight
// so the top-right and bottom-left corners take the bottom-right colour. In a ring one pixel wide or high
// a top or left line is empty, and where lines overlap a later one covers an earlier one. None when the
// rectangle is too small to have a ring at `inset`.
//   edgeRingLines({0, 0, 6, 4}, 0, {Highlight, Shadow})
//     -> top {0, 0, 5, 1}, left {0, 0, 1, 3} in Highlight; bottom {0, 3, 6, 1}, right {5, 0, 1, 4} in Shadow
std::optional<std::array<EdgeLine, 4>> edgeRingLines(Rect outer, int inset, EdgeRing ring);

// Every line of `rings` inside `outer`, the first ring at inset 0 and each next one a pixel further in,
// in drawing order. Rings that do not fit add nothing.
std::vector<EdgeLine> edgeLines(Rect outer, std::span<const EdgeRing> rings);

// The face of a push button that shows a picture, as a classic button looks with a picture on it.
// For a button W × H and a picture w × h:
//   edge           the raised edge; the sunken edge while the button is pressed (held down by the mouse
//                  or by Space)
//   inside         within the edge, (2, 2, W - 4, H - 4), a side below 0 taken as 0: filled with `fill`,
//                  the face colour; the picture is clipped to it
//   pictureOffset  {0, 0}; {1, 1} while pressed: the picture moves one pixel right and one down
//   picture        where the picture is drawn, at its own size: at ((W - w) / 2, (H - h) / 2) on the whole
//                  button, halves truncated toward zero, plus the offset
//   pictureButtonFace({168, 56}, {100, 30}, true)
//     -> sunken edge, inside {2, 2, 164, 52}, offset {1, 1}, picture {35, 14, 100, 30}
struct PictureButtonFace {
    Edge edge;
    SystemColour fill;
    Rect inside;
    Point pictureOffset;
    Rect picture;
    friend bool operator==(const PictureButtonFace&, const PictureButtonFace&) = default;
};

PictureButtonFace pictureButtonFace(Size button, Size picture, bool pressed);

} // namespace ui
