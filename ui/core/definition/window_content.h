// What the window's event handlers may do with the window: read and write its controls' content, and
// switch the visual theme. Every front-end's main window implements it; the handlers know nothing else of
// the window, so the same handlers serve every toolkit.
#pragma once

#include <string>
#include <string_view>

namespace ui {

class WindowContent {
public:
    // The current text of the named control as GB2312 bytes (an edit box's content, a button's caption).
    // Empty when the window has no such control or the control holds no text.
    virtual std::string readContent(std::string_view name) const = 0;

    // Replaces the whole text of the named control with the GB2312 `text`, unchanged, and shows it from
    // its beginning. False when the window has no such control or the control holds no text.
    virtual bool writeContent(std::string_view name, std::string_view text) = 0;

    // Switches the visual theme with `scheme` for every control of the program: 1, 2 or 3 switch it on
    // with that colour scheme, any other number switches it off. 1 when it is on afterwards; otherwise
    // nonzero when a theme was on and has been removed, 0 when none was on.
    virtual int applyTheme(int scheme) = 0;

protected:
    WindowContent() = default;
    ~WindowContent() = default;
    WindowContent(const WindowContent&) = default;
    WindowContent& operator=(const WindowContent&) = default;
};

} // namespace ui
