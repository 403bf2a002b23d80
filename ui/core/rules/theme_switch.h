// How the visual theme is switched from one scheme to another. The front-end does the switching itself
// (what a theme that is on means depends on how it draws); the order of the steps and the answer are the
// same everywhere.
#pragma once

#include <functional>

namespace ui {

class ThemeSwitch {
public:
    // The scheme last given to apply; 0 before the first call. With any value but 1, 2 and 3 the theme
    // is off.
    int scheme() const { return scheme_; }

    // Stores `scheme` first, so that the controls read it when the theme draws them again, then asks
    // `switchOff` to take the theme off (it answers whether one was on). When the scheme has colours
    // (schemeColours, theme_colours.h) `switchOn` then puts the theme on again and the result is 1;
    // otherwise the result is 1 when a theme was on and has been removed, 0 when none was on.
    //   scheme 2, none on -> 1, on      scheme 0, one on -> 1, off      scheme 4, none on -> 0, off
    int apply(int scheme, const std::function<bool()>& switchOff, const std::function<void()>& switchOn);

private:
    int scheme_ = 0;
};

} // namespace ui
