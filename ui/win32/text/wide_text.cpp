#include "ui/win32/text/wide_text.h"

#include <windows.h>

#include <climits>

namespace ui::win32 {
namespace {

constexpr UINT gb2312 = 936;

std::wstring toWide(UINT codePage, std::string_view text) {
    if (text.empty() || text.size() > INT_MAX)
        return {};
    const int length = static_cast<int>(text.size());
    const int wide = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    if (wide <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, result.data(), wide);
    return result;
}

// The bytes of a double-byte character of code page 936; a lead byte without a trail byte is no
// character, and the byte after it is read on its own.
bool isLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}
bool isTrailByte(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

bool isHighSurrogate(wchar_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(wchar_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::wstring fromUtf8(std::string_view text) {
    return toWide(CP_UTF8, text);
}

std::wstring fromGb2312(std::string_view text) {
    // One character at a time, with the system's own conversion refusing what is no character, so that
    // each such byte or byte pair becomes one "?" whatever the system would put in its place.
    std::wstring result;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length =
            isLeadByte(lead) && at + 1 < text.size() && isTrailByte(static_cast<unsigned char>(text[at + 1]))
                ? 2
                : 1;
        const std::string_view character = text.substr(at, length);
        at += length;
        if (lead < 0x80) {
            result += static_cast<wchar_t>(lead);
            continue;
        }
        wchar_t wide[2] = {};
        const int converted = MultiByteToWideChar(gb2312, MB_ERR_INVALID_CHARS, character.data(),
                                                  static_cast<int>(character.size()), wide, 2);
        result += converted == 1 ? wide[0] : L'?';
    }
    return result;
}

std::string toGb2312(std::wstring_view text) {
    // One character at a time, so that each character outside the code page becomes exactly one "?",
    // a surrogate pair included.
    std::string result;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length =
            isHighSurrogate(text[at]) && at + 1 < text.size() && isLowSurrogate(text[at + 1]) ? 2 : 1;
        const std::wstring_view character = text.substr(at, length);
        at += length;
        if (character[0] < 0x80) {
            result += static_cast<char>(character[0]);
            continue;
        }
        char bytes[4] = {};
        BOOL defaultUsed = FALSE;
        const int converted =
            WideCharToMultiByte(gb2312, WC_NO_BEST_FIT_CHARS, character.data(), static_cast<int>(length),
                                bytes, sizeof bytes, nullptr, &defaultUsed);
        if (converted <= 0 || defaultUsed)
            result += '?';
        else
            result.append(bytes, static_cast<std::size_t>(converted));
    }
    return result;
}

} // namespace ui::win32
