#include "ui/qt/controls/control_colour.h"

#include "ui/qt/controls/setting_conversion.h"

#include <algorithm>

namespace ui::qt {
namespace {

ControlColours solidColours(const DefinedColours& colours, const QPalette& palette) {
    const QColor fill = toQColor(colours.background, palette);
    return {toQColor(colours.text, palette), fill, QBrush(fill)};
}

} // namespace

std::optional<ControlColours> definedColours(const KindSettings& settings, const QPalette& palette) {
    const std::optional<DefinedColours> colours = parentColours(settings);
    if (!colours)
        return std::nullopt;
    return solidColours(*colours, palette);
}

void ColourQueryParent::setChildColours(const QWidget& child, const ControlColours& colours) {
    std::erase_if(children_,
                  [&child](const auto& entry) { return entry.first.isNull() || entry.first == &child; });
    children_.emplace_back(&child, colours);
}

std::optional<ControlColours> ColourQueryParent::answerColourQuery(const QWidget& child) const {
    if (const auto* self = dynamic_cast<const AnswersOwnColours*>(&child))
        return self->ownColours();
    const auto entry = std::ranges::find_if(children_, [&child](const auto& e) { return e.first == &child; });
    if (entry == children_.end())
        return std::nullopt;
    return entry->second;
}

std::optional<ControlColours> queryControlColours(const QWidget& control) {
    const auto* parent = dynamic_cast<const ColourQueryParent*>(control.parentWidget());
    if (parent == nullptr)
        return std::nullopt;
    return parent->answerColourQuery(control);
}

} // namespace ui::qt
