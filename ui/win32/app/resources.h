// The pictures that the window definition names by their path in resources/, compiled into the program
// as RCDATA resources whose names are the paths in upper case with "/" and "." as "_":
//   "start_button.jpg" -> START_BUTTON_JPG     "icons/16/corvalen.png" -> ICONS_16_CORVALEN_PNG
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ui::win32 {

std::wstring resourceName(std::string_view path);

// The bytes of the resource, or nothing when the program has no such resource.
std::span<const std::byte> resourceBytes(std::string_view path);

} // namespace ui::win32
