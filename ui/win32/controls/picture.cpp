#include "ui/win32/controls/picture.h"

#include <objbase.h>
#include <wincodec.h>

#include <climits>
#include <cstring>
#include <utility>

namespace ui::win32 {
namespace {

// Owns one reference to a COM object.
template <typename T> class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (object_ != nullptr)
            object_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    T** put() { return &object_; }
    T* operator->() const { return object_; }
    T* get() const { return object_; }

private:
    T* object_ = nullptr;
};

HBITMAP topDownBitmap(int width, int height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

} // namespace

Picture::~Picture() {
    if (bitmap_ != nullptr)
        DeleteObject(bitmap_);
}

Picture::Picture(Picture&& other) noexcept
    : bitmap_(std::exchange(other.bitmap_, nullptr)), size_(other.size_) {}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        if (bitmap_ != nullptr)
            DeleteObject(bitmap_);
        bitmap_ = std::exchange(other.bitmap_, nullptr);
        size_ = other.size_;
    }
    return *this;
}

std::optional<Picture> decodePicture(std::span<const std::byte> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(UINT_MAX))
        return std::nullopt;

    ComRef<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.put()))))
        return std::nullopt;
    ComRef<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.put())))
        return std::nullopt;
    // The stream reads the caller's bytes in place; they outlive the decoding below.
    auto* data = reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()));
    if (FAILED(stream->InitializeFromMemory(data, static_cast<DWORD>(bytes.size()))))
        return std::nullopt;
    ComRef<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.put())))
        return std::nullopt;
    ComRef<IWICBitmapFrameDecode> frame;
    if (FAILED(decoder->GetFrame(0, frame.put())))
        return std::nullopt;
    ComRef<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.put())))
        return std::nullopt;
    if (FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;

    UINT width = 0;
    UINT height = 0;
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 32767 ||
        height > 32767)
        return std::nullopt;

    void* bits = nullptr;
    HBITMAP bitmap = topDownBitmap(static_cast<int>(width), static_cast<int>(height), &bits);
    if (bitmap == nullptr || bits == nullptr)
        return std::nullopt;
    Picture picture(bitmap, Size{static_cast<int>(width), static_cast<int>(height)});

    const UINT stride = width * 4;
    const UINT bufferSize = stride * height;
    if (FAILED(converter->CopyPixels(nullptr, stride, bufferSize, static_cast<BYTE*>(bits))))
        return std::nullopt;
    // Opaque, whatever alpha the format gave: the picture is copied with BitBlt and StretchBlt, which
    // never blend.
    auto* pixel = static_cast<BYTE*>(bits);
    for (UINT i = 0; i < width * height; ++i)
        pixel[i * 4 + 3] = 0xFF;
    GdiFlush();
    return picture;
}

} // namespace ui::win32
