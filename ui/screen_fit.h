#pragma once

#include <QWidget>

// A window taller than the screen's available area (a high scale factor, a
// small screen): its fixed-size content goes into a vertical scroll area, so
// that its top stays on the screen and every control can be scrolled to. A
// window that fits is left exactly as it is.
namespace screen_fit {

// Makes the window's client area at most `height` tall. Only a window taller
// than that changes: its controls move, in their stacking order and with
// their tab order, into a scroll area that fills the window; the window is
// then as wide as the content and its scroll bar. True if it changed.
bool FitHeight(QWidget& window, int height);

}  // namespace screen_fit
