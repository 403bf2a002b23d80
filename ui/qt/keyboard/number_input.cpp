#include "ui/qt/keyboard/number_input.h"

#include "ui/qt/controls/gb2312_text.h"

#include "ui/core/rules/number_input.h"

#include <QEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace ui::qt {
namespace {

// One UTF-16 unit at a time: half of a surrogate pair is no digit and no control character, so a
// character beyond the basic plane is dropped whole. DEL is what the Delete key carries on X11.
bool passes(QChar c) {
    return passesNumberInput(c.unicode());
}

QString filtered(const QString& typed) {
    QString kept;
    std::copy_if(typed.cbegin(), typed.cend(), std::back_inserter(kept), passes);
    return kept;
}

// Ctrl and Ctrl+Shift with a key are the box's commands, never typing: the line edit inserts nothing for
// them, and Qt's own synthetic key events carry the bare letter as the text of Ctrl+V.
bool isCommand(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held == Qt::ControlModifier || held == (Qt::ShiftModifier | Qt::ControlModifier);
}

class NumberInput : public QObject {
public:
    explicit NumberInput(QLineEdit& box) : QObject(&box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &box_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return dropTypedCharacters(*static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            filterCommit(*static_cast<QInputMethodEvent*>(event));
            return false;
        case QEvent::FocusOut:
            // A popup (the box's context menu) takes the keyboard without taking the focus away; the user
            // is still in the box and may paste into it.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                normalise();
            return false;
        default:
            return false;
        }
    }

private:
    // True when the key press is consumed.
    bool dropTypedCharacters(const QKeyEvent& key) {
        const QString typed = key.text();
        if (typed.isEmpty() || isCommand(key))
            return false;
        const QString kept = filtered(typed);
        if (kept == typed)
            return false;
        // A key that types several characters at once (a compose sequence) keeps the accepted ones.
        if (!kept.isEmpty())
            box_.insert(kept);
        return true;
    }

    // The pre-edit text and the replacement range are the input method's own; only what it commits is
    // typing.
    static void filterCommit(QInputMethodEvent& commit) {
        const QString kept = filtered(commit.commitString());
        if (kept != commit.commitString())
            commit.setCommitString(kept, commit.replacementStart(), commit.replacementLength());
    }

    void normalise() {
        const std::string current = toGb2312(box_.text());
        const std::optional<std::string> normal = normalNumberText(current);
        if (!normal || *normal == current)
            return;
        const int selectionStart = box_.hasSelectedText() ? box_.selectionStart() : box_.cursorPosition();
        box_.setText(QString::fromLatin1(*normal));
        // Placing the caret clears the selection; QLineEdit scrolls the caret into view.
        box_.setCursorPosition(std::min(selectionStart, static_cast<int>(box_.text().size())));
    }

    QLineEdit& box_;
};

} // namespace

void applyNumberInput(QLineEdit& box) {
    box.installEventFilter(new NumberInput(box));
}

} // namespace ui::qt
