// The number input of an edit box: which typed characters reach it, and the normal form into which it
// rewrites its text when it loses the focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// Whether a typed character (from a key press or an input method's commit) reaches a number box: the
// digits "0" to "9", "-" and ".", in any number and any place, and the control characters (U+0000 to
// U+001F and U+007F to U+009F), which are the box's own editing keys: Backspace, Tab, Enter, Delete and the
// Ctrl+letter codes. Every other character is dropped, full-width and other double-byte characters
// included.
bool passesNumberInput(char32_t c);

// The text that a number box holding the GB2312 `text` shows once it has lost the focus: the text read
// as a number (leading blanks skipped, the longest prefix of the number form, no full-width mapping;
// nothing readable is 0) and written in the form of the result boxes, with "0" written as the empty text.
//   "1.2.3" -> "1.2"   "007" -> "7"   "12-3" -> "12"   "-0" -> ""   "abc" -> ""   "0.00001" -> "1e-005"
// None for a number beyond the range of a double ("1e999"): it stays exactly as typed, since written as
// "1.#INF" it would read back as 1.
std::optional<std::string> normalNumberText(std::string_view text);

} // namespace ui
