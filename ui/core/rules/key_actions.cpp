#include "ui/core/rules/key_actions.h"

#include <utility>

namespace ui {

KeyAction keyAction(KeyCode key, Modifiers held) {
    const bool plain = held == Modifiers{};
    const bool shiftOnly = held == Modifiers{.shift = true};
    switch (key) {
    case KeyCode::Tab:
        return plain ? KeyAction::Next : shiftOnly ? KeyAction::Previous : KeyAction::None;
    case KeyCode::Backtab:
        return plain || shiftOnly ? KeyAction::Previous : KeyAction::None;
    case KeyCode::Return:
    case KeyCode::Enter:
        return plain ? KeyAction::Enter : KeyAction::None;
    case KeyCode::Escape:
        return plain ? KeyAction::Close : KeyAction::None;
    case KeyCode::F1:
        return plain ? KeyAction::Help : KeyAction::None;
    case KeyCode::Letter:
    case KeyCode::Digit:
        return held == Modifiers{.alt = true} ? KeyAction::Mnemonic : KeyAction::None;
    case KeyCode::Other:
        break;
    }
    return KeyAction::None;
}

EnterOutcome enterOutcome(bool focusedIsDefaultButton, bool enterMovesFocus, bool hasDefaultButton) {
    if (focusedIsDefaultButton)
        return EnterOutcome::ClickFocused;
    if (enterMovesFocus)
        return EnterOutcome::MoveFocus;
    if (hasDefaultButton)
        return EnterOutcome::ClickFirstDefault;
    return EnterOutcome::PassOn;
}

bool windowTakes(KeyAction action, const WindowSettings& settings, EnterOutcome enter) {
    switch (action) {
    case KeyAction::None:
        return false;
    case KeyAction::Enter:
        return enter != EnterOutcome::PassOn;
    case KeyAction::Close:
        return settings.escapeCloses;
    case KeyAction::Next:
    case KeyAction::Previous:
    case KeyAction::Help:
    case KeyAction::Mnemonic:
        return true;
    }
    return false;
}

namespace {

// The code point that starts at `at` in UTF-8 `text`, and its length in bytes; a byte that starts no
// well-formed sequence stands for itself.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || at + length > text.size())
        return {lead, 1};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = c << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {c, length};
}

} // namespace

std::optional<char32_t> mnemonicOf(std::string_view caption) {
    for (std::size_t at = caption.find('&'); at != std::string_view::npos; at = caption.find('&', at)) {
        ++at;
        if (at == caption.size())
            break;
        if (caption[at] == '&') {
            ++at;
            continue;
        }
        const auto [c, length] = codePointAt(caption, at);
        // A control character cannot be typed with Alt; the search goes on after it.
        if (c < 0x20 || c == 0x7F) {
            at += length;
            continue;
        }
        return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
    }
    return std::nullopt;
}

} // namespace ui
