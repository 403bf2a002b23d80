// The number input of an edit box: which typed characters reach it, and the normal form into which it
// rewrites its text when it loses the focus.
#pragma once

#include <windows.h>

namespace ui::win32 {

// Attaches the number input to the edit box `box` for the box's whole life, by subclassing it; the box's
// own handling runs for everything it lets through.
//
// Typed characters (WM_CHAR, WM_IME_CHAR, and the result of an input method's composition) reach the box
// only when they are the digits "0" to "9", "-" or "."; any number of them in any place (rules:
// passesNumberInput in ui/core/rules/number_input.h). A character comes as one UTF-16 unit: half of a
// surrogate pair is dropped, so a character beyond the basic plane is dropped whole. Control characters
// (Backspace, and the Ctrl+letter codes of Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z) keep their effect. Pasted text
// is not filtered.
//
// When the box loses the focus (WM_KILLFOCUS, before its own handling and before the window that takes the
// focus receives WM_SETFOCUS, so that a click on a button computes with the rewritten text), its text is
// read as GB2312 and rewritten into normal form (normalNumberText):
//   "1.2.3" -> "1.2"   "007" -> "7"   "12-3" -> "12"   "-0" -> ""   "abc" -> ""   "0.00001" -> "1e-005"
// A text already in that form is left alone, caret and undo included. Otherwise the caret goes, without a
// selection, to where the selection began, or to the end of the new text when that is shorter. A number
// beyond the range of a double ("1e999") is left exactly as typed.
void applyNumberInput(HWND box);

} // namespace ui::win32
