#include "ui/core/rules/focus_order.h"

#include <algorithm>
#include <numeric>

namespace ui {

std::vector<std::size_t> keyboardOrder(std::span<const ControlDefinition> controls) {
    std::vector<std::size_t> order(controls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, [controls](std::size_t a, std::size_t b) {
        if (controls[a].tabOrder != controls[b].tabOrder)
            return controls[a].tabOrder < controls[b].tabOrder;
        return a > b;
    });
    return order;
}

std::optional<std::size_t> stepInOrder(std::size_t count, std::optional<std::size_t> from,
                                       Direction direction,
                                       const std::function<bool(std::size_t)>& isCandidate) {
    const auto places = static_cast<long long>(count);
    const long long step = static_cast<long long>(direction);
    // Without a place of its own the search starts just outside the order, at the end it leaves from.
    const long long start = from ? static_cast<long long>(*from) : (step > 0 ? -1 : places);
    for (long long distance = 1; distance <= places; ++distance) {
        const auto index = static_cast<std::size_t>(((start + step * distance) % places + places) % places);
        if (isCandidate(index))
            return index;
    }
    return std::nullopt;
}

} // namespace ui
