#include "ui/core/rules/theme_colours.h"

#include <array>
#include <cstdint>

namespace ui {
namespace {

constexpr std::array<SchemeColours, 3> schemes = {{
    // edit box ring         group-box frame
    {{123, 158, 189}, {191, 184, 191}},
    {{164, 185, 127}, {191, 184, 191}},
    {{198, 197, 215}, {191, 184, 191}},
}};

} // namespace

std::optional<SchemeColours> schemeColours(int scheme) {
    if (scheme < 1 || scheme > static_cast<int>(schemes.size()))
        return std::nullopt;
    return schemes[static_cast<std::size_t>(scheme - 1)];
}

Rgb darken(Rgb colour, int amount) {
    const std::uint32_t packed = static_cast<std::uint32_t>(colour.red & 0xFF) |
                                 static_cast<std::uint32_t>(colour.green & 0xFF) << 8 |
                                 static_cast<std::uint32_t>(colour.blue & 0xFF) << 16;
    // Unsigned, so that the borrow out of blue wraps instead of overflowing.
    const std::uint32_t darker = packed - static_cast<std::uint32_t>(amount) * 0x010101u;
    return {static_cast<int>(darker & 0xFF), static_cast<int>(darker >> 8 & 0xFF),
            static_cast<int>(darker >> 16 & 0xFF)};
}

EditBoxRings editBoxRings(const SchemeColours& scheme, bool disabled, bool readOnly, Rgb face, Rgb window) {
    return {disabled ? darken(face, 32) : scheme.editRing, disabled || readOnly ? face : window};
}

FlatColours flatColours(const SchemeColours& scheme, bool enabled, Rgb face, Rgb window) {
    return {enabled ? scheme.editRing : darken(face, 32), face, darken(face, 16), enabled ? window : face};
}

} // namespace ui
