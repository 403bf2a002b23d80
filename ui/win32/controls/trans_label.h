// A transparent label (透明标签): text drawn without a background of its own.
#pragma once

#include "ui/core/definition/control_settings.h"
#include "ui/win32/controls/control_frame.h"

#include <windows.h>

namespace ui::win32 {

// The window class of the labels, registered on first use: no background brush, the arrow cursor,
// double-click messages, repainting on horizontal and vertical resizing.
extern const wchar_t* const transLabelClass;

// A hidden label at its place in `frame.parent`, created with WS_EX_TRANSPARENT and the styles child and
// clip-siblings, so that whatever lies beneath it (the parent's background, the siblings below it in the
// stacking order) is painted first and shows between its glyphs. Its window text is the label's text;
// it keeps its settings for as long as it exists. Null when the window cannot be made.
//
// Each paint reads the window text (empty: nothing is painted), makes the label's font for that paint
// alone, and draws in the transparent background mode with DrawText: DT_NOCLIP, the horizontal
// alignment, and either DT_WORDBREAK (starting at the top) or one line (DT_SINGLELINE) at the top, in the
// middle (DT_VCENTER) or at the bottom (DT_BOTTOM). "&" marks the character after it, "&&" shows one "&",
// tabs are not expanded. The effect's copy is drawn first (ui/core/rules/label_effect.h), then the text in
// the text colour.
HWND createControl(const TransLabelSettings& settings, const ControlFrame& frame);

// Has each visible window with WS_EX_TRANSPARENT (each label) above `window` among its siblings repaint
// where it overlaps `painted`, a region in `window`'s client coordinates that `window` has just painted.
// The message loop paints a transparent window after the siblings beneath it, but UpdateWindow and
// RedrawWindow with RDW_UPDATENOW paint siblings from the top down, and a window that paints itself
// alone covers the labels over it: each control that labels may lie on calls this after painting.
void repaintLabelsAbove(HWND window, HRGN painted);

} // namespace ui::win32
