// Pictures decoded with the platform's own decoder (WIC), from bytes in memory: the start button's JPEG
// and the picture boxes' GIFs.
#pragma once

#include "ui/core/rules/geometry.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>

namespace ui::win32 {

// A decoded picture: a 32-bit top-down DIB section, opaque, that it owns and deletes.
class Picture {
public:
    Picture(HBITMAP bitmap, Size size) : bitmap_(bitmap), size_(size) {}
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HBITMAP bitmap() const { return bitmap_; }
    Size size() const { return size_; }

private:
    HBITMAP bitmap_ = nullptr;
    Size size_;
};

// The first frame of any picture WIC decodes (JPEG, GIF, PNG, BMP); none when the bytes are no picture,
// the stream is cut short or corrupt, or COM is not available. Needs COM initialised on the thread.
std::optional<Picture> decodePicture(std::span<const std::byte> bytes);

} // namespace ui::win32
