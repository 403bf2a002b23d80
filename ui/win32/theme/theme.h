// The visual theme on Win32: the flat look of thin coloured frames for the edit boxes and group boxes of
// the GUI thread (colours and geometry from ui/core/rules/theme_colours.h and theme_geometry.h), switched
// on for every such control that exists and, through a CBT hook that watches window creation on the
// thread, for every one created afterwards. A themed control's messages are intercepted by subclassing;
// its own handling stays callable and runs first.
//
// What the theme takes, and how it looks:
//   "Edit"                  after its own painting (WM_PAINT, WM_NCPAINT, scrolling) and after focus and
//                           enabled changes, two rings over its border: the scheme's edit ring at inset 0,
//                           the window colour at inset 1 (face when read-only or disabled; a disabled box's
//                           outer ring is darken(face, 32)). Drawn only over a border, WS_BORDER,
//                           WS_EX_CLIENTEDGE or WS_EX_STATICEDGE; a box without one is taken all the same.
//   "Button", BS_GROUPBOX   its own painting replaced: on the brush and text colour its parent gives it
//                           (WM_CTLCOLORBTN), a 1-pixel frame with cut corners and the title on a gap in
//                           the top line (ui::groupBoxGeometry), the title measured in the box's own font.
// Not taken: every other window (push buttons, whether or not they show a picture, labels, picture boxes,
// the windows themselves).
//
// Every themed paint reads the control's whole window area from the screen into one off-screen bitmap,
// draws there, and copies it back in one BitBlt. On each WM_ERASEBKGND the parent is asked for the
// control's colours as for a push button (WM_CTLCOLORBTN) and the answer is kept in the record.
//
// Switching off gives each control its own window procedure back and redraws it at once. A control that
// was subclassed again after the theme took it (a group box made while the theme was on subclasses itself
// after its creation) cannot have its procedure put back: the theme's procedure then passes its messages
// straight on until it is destroyed or taken again.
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
