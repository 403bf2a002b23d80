// The visual theme on Win32: the flat look of thin coloured frames for the edit boxes and group boxes of
// the GUI thread (colours and geometry from ui/core/rules/theme_colours.h and theme_geometry.h), switched
// on for every such control that exists and, through a CBT hook that watches window creation on the
// thread, for every one created afterwards. A themed control's messages are intercepted by subclassing;
// its own handling stays callable and runs first.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>

namespace ui::win32 {

// Stores `scheme`, switches the theme off if it is on, and for 1, 2 or 3 switches it on again with that
// scheme and returns 1; for any other value returns nonzero if a theme was on and has been removed, 0 if
// none was on.
int applyTheme(int scheme);

// The scheme last given to applyTheme; 0 before the first call.
int themeScheme();

enum class ThemedKind { EditBox, GroupBox, PushButton, CheckBox, RadioButton, ComboBox, ComboList, SpinBox };

struct ThemedControl {
    HWND control = nullptr;
    ThemedKind kind = ThemedKind::EditBox;
    bool disabled = false;
    bool focused = false;
    bool readOnly = false;       // an edit box's, taken at registration only
    std::optional<HBRUSH> brush; // the parent's, from the last erase; never deleted by the theme
    COLORREF background = 0;
    COLORREF textColour = 0;
    WNDPROC originalHandler = nullptr;
};

// The record of `control`, or nullptr when it is not themed.
const ThemedControl* findThemedControl(HWND control);
std::size_t themedControlCount();

} // namespace ui::win32
