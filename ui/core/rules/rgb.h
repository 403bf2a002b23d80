// A colour as its red, green and blue parts, 0 to 255 each.
#pragma once

namespace ui {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

} // namespace ui
