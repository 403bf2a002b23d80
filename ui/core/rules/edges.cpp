#include "ui/core/rules/edges.h"

#include <algorithm>

namespace ui {

std::vector<EdgeRing> picBoxBorderRings(PicBoxBorder border) {
    constexpr EdgeRing faceRing{SystemColour::Face, SystemColour::Face};
    constexpr EdgeRing thinSunken{SystemColour::Shadow, SystemColour::Highlight};
    constexpr EdgeRing thinLine{SystemColour::WindowFrame, SystemColour::WindowFrame};

    std::vector<EdgeRing> rings;
    const auto add = [&rings](std::span<const EdgeRing> part) {
        rings.insert(rings.end(), part.begin(), part.end());
    };
    const auto addRaisedDouble = [&] {
        add(raisedEdge);
        rings.push_back(faceRing);
    };
    switch (border) {
    case PicBoxBorder::Sunken:
        add(sunkenEdge);
        break;
    case PicBoxBorder::RaisedDouble:
        addRaisedDouble();
        break;
    case PicBoxBorder::ThinSunken:
        rings.push_back(thinSunken);
        break;
    case PicBoxBorder::SunkenInRaisedDouble:
        addRaisedDouble();
        add(sunkenEdge);
        break;
    case PicBoxBorder::ThinLine:
        rings.push_back(thinLine);
        break;
    case PicBoxBorder::None:
        break;
    }
    return rings;
}

std::optional<std::array<EdgeLine, 4>> edgeRingLines(Rect outer, int inset, EdgeRing ring) {
    const Rect r{outer.left + inset, outer.top + inset, outer.width - 2 * inset, outer.height - 2 * inset};
    if (r.width < 1 || r.height < 1)
        return std::nullopt;
    const int right = r.left + r.width - 1;
    const int bottom = r.top + r.height - 1;
    return std::array<EdgeLine, 4>{EdgeLine{{r.left, r.top, r.width - 1, 1}, ring.topLeft},
                                   EdgeLine{{r.left, r.top, 1, r.height - 1}, ring.topLeft},
                                   EdgeLine{{r.left, bottom, r.width, 1}, ring.bottomRight},
                                   EdgeLine{{right, r.top, 1, r.height}, ring.bottomRight}};
}

std::vector<EdgeLine> edgeLines(Rect outer, std::span<const EdgeRing> rings) {
    std::vector<EdgeLine> lines;
    int inset = 0;
    for (const EdgeRing& ring : rings) {
        if (const auto ringLines = edgeRingLines(outer, inset, ring))
            lines.insert(lines.end(), ringLines->begin(), ringLines->end());
        ++inset;
    }
    return lines;
}

PictureButtonFace pictureButtonFace(Size button, Size picture, bool pressed) {
    const int edgeWidth = static_cast<int>(raisedEdge.size());
    const Point offset = pressed ? Point{1, 1} : Point{0, 0};
    return {.edge = pressed ? sunkenEdge : raisedEdge,
            .fill = SystemColour::Face,
            .inside = {edgeWidth, edgeWidth, std::max(0, button.width - 2 * edgeWidth),
                       std::max(0, button.height - 2 * edgeWidth)},
            .pictureOffset = offset,
            .picture = {(button.width - picture.width) / 2 + offset.x,
                        (button.height - picture.height) / 2 + offset.y, picture.width, picture.height}};
}

} // namespace ui
