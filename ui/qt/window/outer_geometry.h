// Placing a top-level window by its outer rectangle, the frame that the window manager adds included.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace ui::qt {

// Gives the hidden `window` the outer rectangle `outer`. Qt positions a window by its frame but sizes it
// by its client area, and the frame is known only once the window manager has framed the shown window;
// until then the client area gets the whole outer size. When the frame first appears the client area is
// shrunk by it and the frame put back at `outer`'s corner, once, so a later resize by the user stays.
// Without a frame (offscreen, or no window manager) the client area simply is the outer rectangle.
void applyOuterGeometry(QWidget& window, QRect outer);

} // namespace ui::qt
