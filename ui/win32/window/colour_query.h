// The control-colour query (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, WM_CTLCOLORBTN): a control asks its parent
// for its text colour, background colour and background brush. The main window and the group boxes
// answer for their children from the children's definitions, so a control keeps its own colours inside a
// group box too; a child that keeps its colours itself (a group box) is handed the question.
#pragma once

#include "ui/core/definition/control_settings.h"

#include <windows.h>

#include <optional>

namespace ui::win32 {

// The colour of a setting: its RGB, or GetSysColor(COLOR_BTNFACE) for button face.
COLORREF colourRef(const Colour& colour);

// Records the colours that `child`'s definition gives it (button face is GetSysColor(COLOR_BTNFACE) now),
// with a solid brush of the background that lives as long as the child.
void setChildColours(HWND child, const DefinedColours& colours);

// Marks `child` as answering the query about itself: its parent forwards the message to it.
void setAnswersOwnColours(HWND child);

// The answer of a parent to a WM_CTLCOLOR* message about `child` (the message's lParam), with `dc` its
// wParam: forwarded to a child that answers for itself; otherwise, for a child with recorded colours, the
// text colour and background colour set on `dc` and the brush returned. None when the parent has no
// answer (then DefWindowProc answers).
std::optional<LRESULT> answerColourQuery(UINT message, HDC dc, HWND child);

} // namespace ui::win32
