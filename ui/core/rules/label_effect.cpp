#include "ui/core/rules/label_effect.h"

namespace ui {

LabelEffect labelEffect(int effect) {
    constexpr Rgb white{255, 255, 255};
    constexpr Rgb black{0, 0, 0};
    switch (effect) {
    case 1:
        return {true, white, {1, 1}, {0, 0}};
    case 2:
        return {true, white, {0, 0}, {1, 1}};
    case 3:
        return {true, black, {2, 2}, {0, 0}};
    default:
        return {};
    }
}

} // namespace ui
