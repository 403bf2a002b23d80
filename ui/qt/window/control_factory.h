// Making one control of any kind from its definition entry.
#pragma once

#include "ui/core/definition/window_definition.h"

#include <Qt>

class QWidget;

namespace ui::qt {

// Makes the control's widget as a child of `parent`, of the kind its settings type names, with the kind's
// own settings applied; names, place, flags and events are the builder's business.
QWidget* createControl(const KindSettings& settings, QWidget* parent);

// How a control takes the focus: a kind that takes it when clicked (edit boxes, push buttons) by click,
// and by Tab as well with the tab-stop flag; the decorations never by click, and by Tab only with the flag.
Qt::FocusPolicy focusPolicy(const ControlDefinition& control);

} // namespace ui::qt
