#include "ui/qt/window/main_window.h"

#include "ui/qt/controls/gb2312_text.h"
#include "ui/qt/controls/setting_conversion.h"
#include "ui/qt/theme/theme.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLineEdit>

namespace ui::qt {
namespace {

Qt::WindowFlags flagsFor(const WindowSettings& settings) {
    // CustomizeWindowHint turns the platform's default buttons off, so that only the ones asked for show.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (settings.windowMenu)
        flags |= Qt::WindowSystemMenuHint;
    if (settings.closeButton)
        flags |= Qt::WindowCloseButtonHint;
    if (settings.minimiseButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (settings.maximiseButton)
        flags |= Qt::WindowMaximizeButtonHint;
    if (settings.alwaysOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    if (!settings.inTaskbar)
        flags |= Qt::Tool;
    return flags;
}

} // namespace

MainWindow::MainWindow(const WindowSettings& settings)
    : QWidget(nullptr, flagsFor(settings)), events_(settings.events.begin(), settings.events.end()) {
    setWindowTitle(toQString(settings.title));

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(settings.background, palette));
    setPalette(palette);
    setAutoFillBackground(true);

    QIcon icon;
    for (const std::string_view path : settings.icon)
        icon.addFile(resourcePath(path));
    setWindowIcon(icon);

    setFont(makeFont(settings.font));
    setCursor(toCursorShape(settings.cursor));
}

QWidget* MainWindow::control(std::string_view name) const {
    return findChild<QWidget*>(toQString(name), Qt::FindChildrenRecursively);
}

void MainWindow::raiseEvent(Event event) {
    for (const EventBinding& binding : events_)
        if (binding.event == event)
            binding.handler(*this);
}

std::string MainWindow::readContent(std::string_view name) const {
    QWidget* widget = control(name);
    if (const auto* edit = qobject_cast<QLineEdit*>(widget))
        return toGb2312(edit->text());
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return toGb2312(button->text());
    return {};
}

bool MainWindow::writeContent(std::string_view name, std::string_view text) {
    QWidget* widget = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // setText leaves the caret at the end, which would scroll a long text to its tail.
        edit->setText(fromGb2312(text));
        edit->setCursorPosition(0);
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(fromGb2312(text));
        return true;
    }
    return false;
}

int MainWindow::applyTheme(int scheme) {
    return ui::qt::applyTheme(scheme);
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    raiseEvent(Event::Moved);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    raiseEvent(Event::Resized);
}

} // namespace ui::qt
