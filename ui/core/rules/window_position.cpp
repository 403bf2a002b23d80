#include "ui/core/rules/window_position.h"

namespace ui {

Rect centredOuterRect(Size outer, Rect screen) {
    // C++ integer division truncates toward zero.
    return {screen.left + (screen.width - outer.width) / 2, screen.top + (screen.height - outer.height) / 2,
            outer.width, outer.height};
}

} // namespace ui
