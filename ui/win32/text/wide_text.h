// Texts at the edge of the Windows front-end. The window definition holds UTF-8, the numeric core speaks
// GB2312 bytes, and the window system speaks UTF-16: every text is converted here, with explicit code
// pages (CP_UTF8 and 936), and shown with the W functions, so nothing depends on the system's ANSI code
// page.
#pragma once

#include <string>
#include <string_view>

namespace ui::win32 {

// UTF-8 of the definition -> UTF-16. Bytes that are no UTF-8 become U+FFFD.
std::wstring fromUtf8(std::string_view text);

// GB2312 (code page 936) -> UTF-16; a byte pair that is no character becomes "?".
std::wstring fromGb2312(std::string_view text);

// UTF-16 -> GB2312 (code page 936); a character that code page 936 cannot hold becomes "?", one per
// character (a surrogate pair is one character).
//   L"1.5" -> "1.5"   L"\uFF11" -> "\xA3\xB1"   L"开始" -> "\xBF\xAA\xCA\xBC"
std::string toGb2312(std::wstring_view text);

} // namespace ui::win32
