#pragma once

#include <QMargins>
#include <QWidget>
#include <optional>

// The margins a window manager's frame adds around a top-level window, in
// the window's own (scaled) pixels, as the manager announces them on X11
// (_NET_FRAME_EXTENTS). Read from the X server each time: Qt keeps the
// margins it saw before the window was framed until the window next moves.
// Nothing without a window manager that announces them, or off X11.
std::optional<QMargins> FrameExtents(const QWidget& window);
