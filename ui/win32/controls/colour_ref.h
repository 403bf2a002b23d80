// Colours of the window definition and of the window's rules as the window system's COLORREF values.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/core/rules/edges.h"
#include "ui/core/rules/rgb.h"

#include <windows.h>

namespace ui::win32 {

inline COLORREF toColorRef(Rgb colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

inline Rgb toRgb(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// A colour setting; the button face as it is at this moment.
inline COLORREF toColorRef(const Colour& colour) {
    return colour.buttonFace ? GetSysColor(COLOR_BTNFACE) : RGB(colour.red, colour.green, colour.blue);
}

// The system colour that each colour of a three-dimensional edge is drawn in.
inline COLORREF toColorRef(SystemColour colour) {
    switch (colour) {
    case SystemColour::Face:
        return GetSysColor(COLOR_3DFACE);
    case SystemColour::Highlight:
        return GetSysColor(COLOR_3DHIGHLIGHT);
    case SystemColour::Light:
        return GetSysColor(COLOR_3DLIGHT);
    case SystemColour::Shadow:
        return GetSysColor(COLOR_3DSHADOW);
    case SystemColour::DarkShadow:
        return GetSysColor(COLOR_3DDKSHADOW);
    case SystemColour::WindowFrame:
        return GetSysColor(COLOR_WINDOWFRAME);
    }
    return GetSysColor(COLOR_3DFACE);
}

inline RECT toRECT(const Rect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

// Fills `area` of `dc` with a solid colour, with a brush made for this fill alone.
inline void fillSolid(HDC dc, const Rect& area, COLORREF colour) {
    if (area.width <= 0 || area.height <= 0)
        return;
    const RECT r = toRECT(area);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

} // namespace ui::win32
