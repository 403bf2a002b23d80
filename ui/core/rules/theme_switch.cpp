#include "ui/core/rules/theme_switch.h"

#include "ui/core/rules/theme_colours.h"

namespace ui {

int ThemeSwitch::apply(int scheme, const std::function<bool()>& switchOff,
                       const std::function<void()>& switchOn) {
    scheme_ = scheme;
    const bool wasOn = switchOff();
    if (!schemeColours(scheme))
        return wasOn ? 1 : 0;
    switchOn();
    return 1;
}

} // namespace ui
