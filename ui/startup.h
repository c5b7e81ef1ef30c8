#pragma once

#include <QPoint>
#include <QRect>

class TForm1;

// Writes the six defaults into the boxes (only a changed text runs its change
// rule), shows the window centred on the screen and puts the focus into u_led
// with its text selected. No recalculation runs. Once the window manager has
// framed the window, the frame is placed again, title bar included; a window
// taller than the screen's available area scrolls (screen_fit.h).
void StartUp(TForm1& form);

// Where the window's frame goes: centred on the screen's available area, but
// never above or left of it, so that a window larger than the screen (a high
// scale factor) keeps its title bar on the screen, where it can be moved.
QPoint StartPlace(const QRect& frame, const QRect& available);
