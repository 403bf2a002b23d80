#include "ui/qt/keyboard/focus_order.h"

#include "ui/qt/window/main_window.h"

#include <algorithm>

namespace ui::qt {

FocusOrder::FocusOrder(const WindowDefinition& definition, const MainWindow& window) : window_(&window) {
    const std::span<const ControlDefinition> controls = definition.controls;
    for (const std::size_t index : keyboardOrder(controls))
        places_.push_back({window.control(controls[index].name), controls[index].tabStop});
}

bool FocusOrder::isCandidate(const Place& place) const {
    return place.tabStop && place.control && window_ && place.control->isVisibleTo(window_) &&
           place.control->isEnabled();
}

std::optional<std::size_t> FocusOrder::placeOf(const QWidget* widget) const {
    for (; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
        const auto found =
            std::ranges::find_if(places_, [widget](const Place& place) { return place.control == widget; });
        if (found != places_.end())
            return static_cast<std::size_t>(found - places_.begin());
    }
    return std::nullopt;
}

QWidget* FocusOrder::step(const QWidget* focused, Direction direction) const {
    const std::optional<std::size_t> to =
        stepInOrder(places_.size(), placeOf(focused), direction,
                    [this](std::size_t index) { return isCandidate(places_[index]); });
    return to ? places_[*to].control.data() : nullptr;
}

QWidget* FocusOrder::first() const {
    return step(nullptr, Direction::Next);
}

QWidget* FocusOrder::next(const QWidget* focused) const {
    return step(focused, Direction::Next);
}

QWidget* FocusOrder::previous(const QWidget* focused) const {
    return step(focused, Direction::Previous);
}

void giveKeyboardFocus(QWidget& control) {
    // Qt's own Tab reasons would make a line edit select all of its text.
    control.setFocus(Qt::OtherFocusReason);
}

} // namespace ui::qt
