// The settings each kind of control carries in the window definition: plain data, no toolkit. Texts are
// UTF-8 (the source's own encoding); they become GB2312 only where they cross into the numeric core.
//
// A control's kind is the type of its settings: every settings type below is one kind, and states what
// every front-end needs to know of the kind as a whole (whether it takes the focus when clicked, whether it
// raises the clicked event, which of its texts may mark a mnemonic character, which colours it asks its
// parent for). A front-end makes a control from its settings type alone.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace ui {

// An RGB colour, or the toolkit's button-face colour where a setting allows it.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool buttonFace = false;
    friend bool operator==(const Colour&, const Colour&) = default;
};

constexpr Colour rgb(int red, int green, int blue) {
    return Colour{red, green, blue, false};
}
constexpr Colour buttonFace() {
    return Colour{0, 0, 0, true};
}

// A font by face name and character height in pixels (the height without internal leading), or, with an
// empty face, the default GUI font. How a missing face is replaced, and which settings fall back to the
// default GUI font, is the front-end's font making.
struct FontSetting {
    std::string_view face = {};
    int pixelHeight = 0;
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

constexpr FontSetting defaultGuiFont{};

// The mouse pointer over a control or the window.
enum class Pointer { Arrow, PointingHand, IBeam };

enum class HorizontalAlignment { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Centre = 1, Bottom = 2 };

// What a control asks its parent for when it paints, through the control-colour query: its text colour
// and its background.
struct DefinedColours {
    Colour text;
    Colour background;
    friend bool operator==(const DefinedColours&, const DefinedColours&) = default;
};

// 透明标签: text drawn without a background of its own.
struct TransLabelSettings {
    static constexpr bool takesFocusOnClick = false;
    static constexpr bool raisesClicked = false;

    std::string_view text = "透明标签";
    Colour textColour = rgb(0, 0, 0);
    FontSetting font = defaultGuiFont;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Centre; // one-line text only
    bool wordWrap = false;
    // 0 none; 1 a white copy one pixel right and down, then the text; 2 a white copy in place, then the text
    // one pixel right and down; 3 a black copy two pixels right and down, then the text (label_effect.h).
    int effect = 0;

    constexpr std::string_view mnemonicText() const { return text; }
    constexpr std::optional<DefinedColours> parentColours() const { return std::nullopt; }
};

enum class EditInputMode {
    Number,   // the user types a number
    ReadOnly, // takes the focus and can be selected and copied; only the program changes it
};

enum class EditBorder { None, Sunken };

// 编辑框: a one-line edit box.
struct EditBoxSettings {
    static constexpr bool takesFocusOnClick = true;
    static constexpr bool raisesClicked = false;

    EditInputMode mode = EditInputMode::Number;
    EditBorder border = EditBorder::Sunken;
    Colour textColour = rgb(0, 0, 0);
    Colour background = rgb(255, 255, 255);
    FontSetting font = defaultGuiFont;
    std::string_view text = {}; // initial content
    bool hideSelection = true;  // the selection shows only while the box has the focus

    constexpr std::string_view mnemonicText() const { return {}; }
    constexpr std::optional<DefinedColours> parentColours() const {
        return DefinedColours{textColour, background};
    }
};

// 按钮: a push button that shows a picture instead of its caption.
struct PictureButtonSettings {
    static constexpr bool takesFocusOnClick = true;
    static constexpr bool raisesClicked = true;

    std::string_view caption = {};
    // A baseline JPEG by its path in the resources; the caption shows when it cannot be decoded.
    std::string_view picture = {};
    bool isDefault = false; // a default button would answer Enter
    FontSetting font = defaultGuiFont;

    constexpr std::string_view mnemonicText() const { return caption; }
    constexpr std::optional<DefinedColours> parentColours() const { return std::nullopt; }
};

// 分组框: a titled frame that holds other controls.
struct GroupBoxSettings {
    static constexpr bool takesFocusOnClick = false;
    static constexpr bool raisesClicked = false;

    std::string_view title = {};
    HorizontalAlignment titleAlignment = HorizontalAlignment::Left;
    Colour textColour = rgb(0, 0, 0);
    Colour background = buttonFace();
    FontSetting font = defaultGuiFont;

    constexpr std::string_view mnemonicText() const { return title; }
    constexpr std::optional<DefinedColours> parentColours() const {
        return DefinedColours{textColour, background};
    }
};

enum class PicBoxBorder {
    None = 0,
    Sunken = 1,
    RaisedDouble = 2,
    ThinSunken = 3,
    SunkenInRaisedDouble = 4,
    ThinLine = 5,
};

enum class PicBoxDisplay {
    NaturalSize = 0, // at the top-left corner, cut off where it does not fit
    Stretched = 1,
    ShrunkToFit = 2, // proportions kept, centred, never enlarged
};

// 图片框: a picture on a background.
struct PicBoxSettings {
    static constexpr bool takesFocusOnClick = false;
    static constexpr bool raisesClicked = false;

    std::string_view picture = {}; // path in the resources, or empty for none
    PicBoxBorder border = PicBoxBorder::None;
    Colour background = buttonFace();
    PicBoxDisplay display = PicBoxDisplay::NaturalSize;
    bool animate = true;

    constexpr std::string_view mnemonicText() const { return {}; }
    constexpr std::optional<DefinedColours> parentColours() const { return std::nullopt; }
};

using KindSettings = std::variant<TransLabelSettings, EditBoxSettings, PictureButtonSettings,
                                  GroupBoxSettings, PicBoxSettings>;

// The kind-wide facts of whatever kind `settings` holds.
constexpr bool takesFocusOnClick(const KindSettings& settings) {
    return std::visit([](const auto& kind) { return kind.takesFocusOnClick; }, settings);
}
constexpr bool raisesClicked(const KindSettings& settings) {
    return std::visit([](const auto& kind) { return kind.raisesClicked; }, settings);
}
// The text in which a control of that kind may mark a mnemonic character with "&".
constexpr std::string_view mnemonicText(const KindSettings& settings) {
    return std::visit([](const auto& kind) { return kind.mnemonicText(); }, settings);
}
// The colours that the control's parent gives it when asked: an edit box's text and background, a group
// box's title and interior. None for the kinds that paint with their own settings alone.
constexpr std::optional<DefinedColours> parentColours(const KindSettings& settings) {
    return std::visit([](const auto& kind) { return kind.parentColours(); }, settings);
}
constexpr bool isGroupBox(const KindSettings& settings) {
    return std::holds_alternative<GroupBoxSettings>(settings);
}

} // namespace ui
