#include "ui/core/rules/number_input.h"

#include "calc/numeric_text.h"

#include <cmath>

namespace ui {

bool passesNumberInput(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    return (c >= U'0' && c <= U'9') || c == U'-' || c == U'.' || control;
}

std::optional<std::string> normalNumberText(std::string_view text) {
    const double x = calc::readNumber(text);
    if (std::isinf(x))
        return std::nullopt;
    std::string normal = calc::numberToText(x);
    if (normal == "0")
        normal.clear();
    return normal;
}

} // namespace ui
