#include "ui/qt/keyboard/key_preview.h"

#include "ui/qt/keyboard/focus_order.h"
#include "ui/qt/window/main_window.h"

#include "ui/core/rules/key_actions.h"
#include "ui/core/rules/key_dispatch.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <optional>
#include <vector>

namespace ui::qt {
namespace {

KeyCode keyCode(int key) {
    switch (key) {
    case Qt::Key_Tab:
        return KeyCode::Tab;
    case Qt::Key_Backtab: // what X11 reports for Shift+Tab
        return KeyCode::Backtab;
    case Qt::Key_Return:
        return KeyCode::Return;
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_F1:
        return KeyCode::F1;
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return KeyCode::Letter;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return KeyCode::Digit;
    return KeyCode::Other;
}

// The keypad and the keyboard group are no modifiers the user holds.
Modifiers heldModifiers(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    return {.shift = held.testFlag(Qt::ShiftModifier),
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .meta = held.testFlag(Qt::MetaModifier)};
}

class KeyPreview : public QObject {
public:
    KeyPreview(MainWindow& window, const WindowDefinition& definition)
        : QObject(&window), window_(window), order_(definition, window), settings_(definition.window) {
        for (const ControlDefinition& control : definition.controls)
            controls_.push_back({window.control(control.name), mnemonicOf(mnemonicText(control.settings))});
    }

protected:
    // Installed on the application, so that it sees a key before the filters and handlers of the control
    // it is sent to. A key that a control ignores travels on to its parents; it is looked at again there,
    // and since the decision depends on the focused control, not on the receiver, it is the same.
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || offering_ ||
            !watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_)
            return false;
        auto& key = *static_cast<QKeyEvent*>(event);
        const KeyAction action = keyAction(keyCode(key.key()), heldModifiers(key));
        QWidget* focused = window_.focusWidget();
        if (!windowTakes(action, settings_, enter(focused)) || (focused != nullptr && claims(*focused, key)))
            return false;
        // Qt offers every key to the focused control as a shortcut override before it looks for a
        // shortcut. Taking the offer keeps Qt's own mnemonics of buttons, labels and group boxes from
        // acting on the key; the key press that follows is handled here.
        if (type == QEvent::ShortcutOverride) {
            key.accept();
            return true;
        }
        perform(action, key.key(), focused);
        return true;
    }

private:
    struct Control {
        QPointer<QWidget> widget;
        std::optional<char32_t> mnemonic;
    };

    // A control claims a key by taking the shortcut override offered to it, as Qt lets it do.
    bool claims(QWidget& control, const QKeyEvent& key) {
        QKeyEvent offer(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                        static_cast<quint16>(key.count()));
        offer.ignore();
        offering_ = true;
        QCoreApplication::sendEvent(&control, &offer);
        offering_ = false;
        return offer.isAccepted();
    }

    // What the dispatch of ui/core/rules/key_dispatch.h acts through.
    class Keys {
    public:
        using Control = QWidget*;

        explicit Keys(const KeyPreview& preview) : preview_(preview) {}

        std::size_t controlCount() const { return preview_.controls_.size(); }
        QWidget* control(std::size_t index) const { return preview_.controls_[index].widget; }
        std::optional<char32_t> mnemonic(std::size_t index) const {
            return preview_.controls_[index].mnemonic;
        }
        bool isButton(std::size_t index) const {
            return qobject_cast<QAbstractButton*>(preview_.controls_[index].widget.data()) != nullptr;
        }
        static bool isDefaultButton(QWidget* control) {
            const auto* button = qobject_cast<QPushButton*>(control);
            return button != nullptr && button->isDefault();
        }
        bool usable(QWidget* control) const {
            return control->isVisibleTo(&preview_.window_) && control->isEnabled();
        }
        QWidget* next(QWidget* control) const { return preview_.order_.next(control); }
        QWidget* previous(QWidget* control) const { return preview_.order_.previous(control); }
        static void focus(QWidget* control) { giveKeyboardFocus(*control); }
        static void click(QWidget* button) { qobject_cast<QAbstractButton*>(button)->click(); }
        void close() const { preview_.window_.close(); }

    private:
        const KeyPreview& preview_;
    };

    EnterOutcome enter(QWidget* focused) const { return enterOutcomeIn(Keys(*this), focused, settings_); }

    void perform(KeyAction action, int key, QWidget* focused) {
        Keys keys(*this);
        // Qt's key codes of letters and digits are their ASCII upper-case characters.
        performKeyAction(keys, action, static_cast<char32_t>(key), focused, settings_);
    }

    MainWindow& window_;
    FocusOrder order_;
    const WindowSettings settings_;
    bool offering_ = false;
    std::vector<Control> controls_; // in definition order, which decides between equal mnemonics
};

} // namespace

void applyKeyPreview(MainWindow& window, const WindowDefinition& definition) {
    QCoreApplication::instance()->installEventFilter(new KeyPreview(window, definition));
}

} // namespace ui::qt
