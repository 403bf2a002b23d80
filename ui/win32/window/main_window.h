// The program's only window: a top-level window whose controls sit at fixed places, with the events its
// definition binds. It answers the control-colour query for its controls (colour_query.h), and gives the
// event handlers access to its content.
#pragma once

#include "ui/core/definition/window_content.h"
#include "ui/core/definition/window_definition.h"
#include "ui/core/rules/geometry.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui::win32 {

class InitialFocus;
class KeyPreview;

class MainWindow : public WindowContent {
public:
    // Makes the window hidden, with its outer rectangle (frame and title bar included) at `outer`, and the
    // title, frame, title-bar buttons, background, icon, font and pointer of `settings`. Check handle():
    // null when the window system refused the window.
    MainWindow(const WindowSettings& settings, const Rect& outer);
    // Destroys the window if it still exists; the message loop goes on.
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The window; null once it has been destroyed.
    HWND handle() const { return window_; }

    // The main window that `window` is, or nullptr for any other window.
    static MainWindow* fromHandle(HWND window);

    // The control of that name, or nullptr.
    HWND control(std::string_view name) const;
    // Records a control under its definition's name; its kind decides which of its texts is its content.
    void addControl(std::string_view name, HWND control, const KindSettings& kind);

    // Makes a click on `button` (its BN_CLICKED notification) run `handler`.
    void bindClicked(HWND button, EventHandler handler);
    // Runs the handlers of the window's own definition bound to `event`, in the order of their bindings.
    void raiseEvent(Event event);
    // From now on a move or a resize of the window raises the moved or resized event; the window's place
    // and size at this moment count as already reported.
    void reportMovesAndResizes();
    // From now on the window's destruction ends the message loop (WM_QUIT with exit code 0), unless it is
    // this object that destroys it.
    void endProgramWhenDestroyed() { endsProgram_ = true; }

    void setKeyPreview(std::unique_ptr<KeyPreview> preview);
    KeyPreview* keyPreview() const { return keyPreview_.get(); }
    void setInitialFocus(std::unique_ptr<InitialFocus> focus);

    // The window text of an edit box or a button, converted between GB2312 and UTF-16 (wide_text.h).
    // Writing puts an edit box's caret at its beginning, without a selection, so that a long text shows
    // from its start.
    std::string readContent(std::string_view name) const override;
    bool writeContent(std::string_view name, std::string_view text) override;
    // The theme of theme/theme.h.
    int applyTheme(int scheme) override;

private:
    enum class Content { None, EditText, Caption };
    struct Control {
        HWND handle = nullptr;
        Content content = Content::None;
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    const Control* find(std::string_view name) const;
    void reportGeometryChange();

    HWND window_ = nullptr;
    HBRUSH background_ = nullptr;
    HFONT font_ = nullptr;
    HCURSOR cursor_ = nullptr;
    std::vector<EventBinding> events_;
    std::map<std::string, Control, std::less<>> controls_;
    std::multimap<HWND, EventHandler> clicked_;
    bool reporting_ = false;
    bool endsProgram_ = false;
    RECT reported_ = {};
    std::unique_ptr<KeyPreview> keyPreview_;
    std::unique_ptr<InitialFocus> initialFocus_;
};

} // namespace ui::win32
