#include "cli/number_argument.h"

#include "calc/numeric_text.h"
#include "cli/command_line.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace cli {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

bool isSign(char c) {
    return c == '+' || c == '-';
}

// Whether the text ends inside a two-byte character: a lead byte (0x80 or above) with no byte after it,
// which the full-width mapping would silently drop.
bool endsInsideACharacter(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        at += static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1;
    }
    return at > text.size();
}

} // namespace

std::string fromFullWidthUtf8(std::string_view text) {
    std::string mapped;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
        if (byte(0) < 0x80) {
            mapped += text[at++];
            continue;
        }
        // Only the three-byte forms matter here; any other non-ASCII character is kept (and refused by the
        // grammar), and a byte that starts no valid UTF-8 character means the text is not UTF-8.
        std::size_t length = byte(0) >= 0xC2 && byte(0) <= 0xDF   ? 2
                             : byte(0) >= 0xE0 && byte(0) <= 0xEF ? 3
                             : byte(0) >= 0xF0 && byte(0) <= 0xF4 ? 4
                                                                  : 0;
        if (length == 0 || at + length > text.size()) {
            return std::string(text);
        }
        std::uint32_t code = byte(0) & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                return std::string(text);
            }
            code = code << 6 | (byte(i) & 0x3F);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::string(text);
        }
        if (code >= 0xFF01 && code <= 0xFF5E) {
            mapped += static_cast<char>(code - 0xFEE0);
        } else if (code == 0x3000) {
            mapped += ' ';
        } else {
            mapped.append(text.substr(at, length));
        }
        at += length;
    }
    return mapped;
}

bool isCompleteNumber(std::string_view given) {
    const std::string original = fromFullWidthUtf8(given);
    if (endsInsideACharacter(original)) {
        return false;
    }
    const std::string mapped = calc::toHalfWidth(original);
    const std::string_view text = mapped;
    std::size_t at = 0;
    const auto skipDigits = [&] {
        const std::size_t start = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        return at - start;
    };

    // 1. An optional sign, then a mantissa with at least one digit before or after the point.
    if (at < text.size() && isSign(text[at])) {
        ++at;
    }
    std::size_t mantissaDigits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissaDigits += skipDigits();
    }
    if (mantissaDigits == 0) {
        return false;
    }
    // 2. An optional exponent. textToNumber would stop before a letter without digits ("1e" reads as 1);
    // here the letter is left over, so the text is not one number.
    if (at < text.size() && isExponentLetter(text[at])) {
        ++at;
        if (at < text.size() && isSign(text[at])) {
            ++at;
        }
        if (skipDigits() == 0) {
            return false;
        }
    }
    // 3. Nothing may follow.
    return at == text.size();
}

NumberArgument readNumberArgument(std::string_view command, std::string_view name, std::string_view given) {
    const std::string option = "--" + std::string(name);
    std::string text = fromFullWidthUtf8(given);
    if (!isCompleteNumber(text)) {
        throw UsageError(command, option + ": " + quoted(given) + " is not a number");
    }
    const double value = calc::textToNumber(text);
    if (!std::isfinite(value)) {
        throw UsageError(command, option + ": " + quoted(given) + " is too large");
    }
    return {given, std::move(text), value};
}

} // namespace cli
