// Whether a window definition can be built, checked before anything is made.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <string>

namespace ui {

// Why `definition` cannot be built, in a sentence for the log; empty when it can. A definition cannot be
// built with an empty or repeated control name, a parent that is neither the window nor a group box lying
// in the window, or a binding without a handler or to an event that the window or that kind of control
// does not raise (the window raises Created, Moved and Resized; a push button Clicked).
//   a second "编辑框r"          -> control "编辑框r": the name is used twice
//   编辑框r in "透明标签1"      -> control "编辑框r": the parent is not a group box lying in the window
std::string checkDefinition(const WindowDefinition& definition);

} // namespace ui
