#include "ui/win32/controls/font.h"

#include "ui/win32/text/wide_text.h"

#include <cwchar>

namespace ui::win32 {

HFONT defaultGuiFont() {
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

bool isDefaultGuiFont(HFONT font) {
    return font == defaultGuiFont();
}

HFONT makeFont(const FontSetting& setting) {
    if (setting.face.empty() || setting.pixelHeight < 1 || setting.weight < 1 || setting.weight > 1000)
        return defaultGuiFont();
    const std::wstring face = fromUtf8(setting.face);
    LOGFONTW font{};
    // A face name longer than LOGFONT holds cannot name an installed font.
    if (face.empty() || face.size() >= LF_FACESIZE)
        return defaultGuiFont();
    font.lfHeight = -setting.pixelHeight;
    font.lfWeight = setting.weight;
    font.lfItalic = setting.italic ? TRUE : FALSE;
    font.lfUnderline = setting.underline ? TRUE : FALSE;
    font.lfStrikeOut = setting.strikeOut ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    std::wmemcpy(font.lfFaceName, face.c_str(), face.size() + 1);
    HFONT made = CreateFontIndirectW(&font);
    return made != nullptr ? made : defaultGuiFont();
}

} // namespace ui::win32
