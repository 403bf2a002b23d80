#include "ui/win32/app/resources.h"

#include "ui/win32/text/wide_text.h"

#include <windows.h>

namespace ui::win32 {

std::wstring resourceName(std::string_view path) {
    std::wstring name = fromUtf8(path);
    for (wchar_t& c : name) {
        if (c == L'/' || c == L'.')
            c = L'_';
        else if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return name;
}

std::span<const std::byte> resourceBytes(std::string_view path) {
    if (path.empty())
        return {};
    const std::wstring name = resourceName(path);
    HRSRC found = FindResourceW(nullptr, name.c_str(), RT_RCDATA);
    if (found == nullptr)
        return {};
    // A loaded resource stays mapped for as long as the program runs; it is never freed.
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(nullptr, found);
    if (bytes == nullptr || size == 0)
        return {};
    return {static_cast<const std::byte*>(bytes), size};
}

} // namespace ui::win32
