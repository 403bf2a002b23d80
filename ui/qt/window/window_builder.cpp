#include "ui/qt/window/window_builder.h"

#include "ui/qt/controls/control_colour.h"
#include "ui/qt/controls/setting_conversion.h"
#include "ui/qt/keyboard/initial_focus.h"
#include "ui/qt/keyboard/key_preview.h"
#include "ui/qt/window/control_factory.h"
#include "ui/qt/window/outer_geometry.h"

#include "ui/core/definition/definition_check.h"
#include "ui/core/rules/window_position.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <iterator>
#include <map>
#include <ranges>
#include <string>

namespace ui::qt {
namespace {

QRect startRect(const WindowSettings& settings) {
    const QSize outer(settings.outerWidth, settings.outerHeight);
    if (settings.startPosition == StartPosition::Stored)
        return QRect(QPoint(settings.storedLeft, settings.storedTop), outer);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen != nullptr ? screen->geometry() : QRect(QPoint(0, 0), outer);
    return toQRect(centredOuterRect(toSize(outer), toRect(screenRect)));
}

void bindControlEvents(const ControlDefinition& definition, QWidget& control, MainWindow& window) {
    for (const EventBinding& binding : definition.events) {
        auto* button = qobject_cast<QAbstractButton*>(&control);
        if (binding.event == Event::Clicked && button != nullptr) {
            const EventHandler handler = binding.handler;
            QObject::connect(button, &QAbstractButton::clicked, &window,
                             [handler, &window] { handler(window); });
        }
    }
}

// The entries from the last to the first. (std::views::reverse would do, but clang 14 cannot compile it
// with GCC 12's standard library, and the sanitizer build uses clang.)
template <class Range> struct Reversed {
    const Range& range;
    auto begin() const { return std::rbegin(range); }
    auto end() const { return std::rend(range); }
};
template <class Range> Reversed<Range> reversed(const Range& range) {
    return {range};
}

} // namespace

BuildResult buildMainWindow(const WindowDefinition& definition) {
    if (const std::string problem = checkDefinition(definition); !problem.empty())
        return {nullptr, QString::fromStdString(problem)};

    // Step 1.
    const WindowSettings& settings = definition.window;
    auto window = std::make_unique<MainWindow>(settings);
    const QRect outer = startRect(settings);
    applyOuterGeometry(*window, outer);
    if (!settings.sizeable)
        window->setFixedSize(outer.size());

    // Step 2.
    std::map<std::string_view, QWidget*> made;
    for (const ControlDefinition& control : reversed(definition.controls)) {
        QWidget* widget = createControl(control.settings, window.get());
        const QString name = toQString(control.name);
        widget->setObjectName(name);
        widget->setAccessibleName(name);
        widget->hide();
        widget->setGeometry(control.place.left, control.place.top, control.place.width, control.place.height);
        widget->setEnabled(!control.disabled);
        widget->setFocusPolicy(focusPolicy(control));
        if (control.cursor)
            widget->setCursor(toCursorShape(*control.cursor));
        bindControlEvents(control, *widget, *window);
        made.emplace(control.name, widget);
    }

    // Step 3. setParent keeps the stored left and top, which now count from the group box.
    for (const ControlDefinition& control : definition.controls) {
        if (control.parent.empty())
            continue;
        QWidget* widget = made.at(control.name);
        widget->setParent(made.at(control.parent));
        widget->hide();
    }
    // Each control's final parent, the window or a group box, answers the control-colour query for it.
    for (const ControlDefinition& control : definition.controls) {
        QWidget* widget = made.at(control.name);
        auto* parent = dynamic_cast<ColourQueryParent*>(widget->parentWidget());
        const std::optional<ControlColours> colours = definedColours(control.settings, widget->palette());
        if (parent != nullptr && colours)
            parent->setChildColours(*widget, *colours);
    }

    // Step 4. Raising from the last entry to the first leaves the first on top within each parent.
    for (const ControlDefinition& control : reversed(definition.controls))
        made.at(control.name)->raise();

    // Step 5.
    for (const ControlDefinition& control : definition.controls)
        if (control.visible)
            made.at(control.name)->show();

    // Step 6.
    window->raiseEvent(Event::Created);

    // Step 7. Sent here rather than at the first show, and marked as done so that show does not repeat
    // them.
    QMoveEvent moved(window->pos(), window->pos());
    QCoreApplication::sendEvent(window.get(), &moved);
    window->setAttribute(Qt::WA_PendingMoveEvent, false);
    QResizeEvent resized(window->size(), window->size());
    QCoreApplication::sendEvent(window.get(), &resized);
    window->setAttribute(Qt::WA_PendingResizeEvent, false);

    // Step 8. Tab and the focus follow the definition (focus_order.h), not Qt's own tab chain.
    applyKeyPreview(*window, definition);
    applyInitialFocus(*window, definition);
    if (settings.visible) {
        window->show();
        window->activateWindow();
    }
    return {std::move(window), {}};
}

} // namespace ui::qt
