// The order in which the keyboard visits the controls of a window, and the step from one control to the
// next in it.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ui {

// Every control of the definition in the keyboard's order, as indices into `controls`: by tab order
// number, ascending, and among equal numbers the control that comes later in the definition first. In the
// main window: ... 按钮1, 编辑框r, 编辑框L, 编辑框h, 编辑框hi, 编辑框V, 编辑框Vh, and the decorations.
std::vector<std::size_t> keyboardOrder(std::span<const ControlDefinition> controls);

enum class Direction { Next = 1, Previous = -1 };

// The place Tab (Next) or Shift+Tab (Previous) goes to in an order of `count` places, from the place
// `from`: the first place in that direction that `isCandidate` accepts, wrapping round at the ends; the
// only candidate follows itself. From no place (the focus is on no control of the order) Next starts
// before the first place and Previous after the last. None when no place is a candidate.
//   count 4, candidates {1, 3}: from 1 Next -> 3, from 3 Next -> 1, from none Previous -> 3
std::optional<std::size_t> stepInOrder(std::size_t count, std::optional<std::size_t> from,
                                       Direction direction,
                                       const std::function<bool(std::size_t)>& isCandidate);

} // namespace ui
