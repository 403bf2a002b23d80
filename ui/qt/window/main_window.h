// The program's only window: a plain top-level widget whose controls sit at fixed places, with the events
// its definition binds. It answers the control-colour query for its controls from their definitions, and
// gives the event handlers access to its content.
#pragma once

#include "ui/core/definition/window_content.h"
#include "ui/core/definition/window_definition.h"
#include "ui/qt/controls/control_colour.h"

#include <QWidget>

#include <string>
#include <string_view>
#include <vector>

namespace ui::qt {

class MainWindow : public QWidget, public ColourQueryParent, public WindowContent {
    Q_OBJECT

public:
    // Makes the window hidden, with the title, title-bar buttons, background, icon, font and pointer of
    // `settings`. Size and place are the builder's business.
    explicit MainWindow(const WindowSettings& settings);

    // The control of that name, or nullptr.
    QWidget* control(std::string_view name) const;

    // Runs the handlers bound to `event`, in the order of their bindings.
    void raiseEvent(Event event);

    // The content of an edit box or a button, converted between GB2312 and Qt's text at this edge
    // (gb2312_text.h). Writing puts the caret of an edit box at the beginning, so that a long text shows
    // from its start, and the box raises its content-changed signal.
    std::string readContent(std::string_view name) const override;
    bool writeContent(std::string_view name, std::string_view text) override;
    // The theme of theme.h.
    int applyTheme(int scheme) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<EventBinding> events_;
};

} // namespace ui::qt
