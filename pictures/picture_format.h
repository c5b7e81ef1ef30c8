#pragma once

#include <QDataStream>

// The format of the files that the build makes from the SVG drawings
// (tools/render_pictures writes them) and the window reads back (ui/), so
// that it starts without a SVG parser. Both are Qt data streams:
// - a picture: the drawing's size in pixels at 96 dpi (QSize), then its
//   recorded painter commands (QPicture): vectors, sharp at every scale;
// - an icon: the count of pixmaps (quint32), then for each its width and
//   height (quint32) and its ARGB32 premultiplied pixels, in the sizes an X11
//   desktop asks a scalable icon for.
namespace picture_format {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};
inline constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

}  // namespace picture_format
