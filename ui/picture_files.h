#pragma once

#include <QDataStream>
#include <QIcon>
#include <QPicture>
#include <QSize>
#include <QString>

// The files the build makes from the SVG drawings (tools/render_pictures)
// and the window reads back, so that it starts without a SVG parser: the
// circuit as recorded painter commands (vectors, sharp at every scale), the
// icon as pixmaps in the sizes an X11 desktop asks a scalable icon for.
namespace picture_files {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128};
inline constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

struct TPicture {
    QSize size;  // the drawing's own size in pixels at 96 dpi
    QPicture commands;
};

TPicture ReadPicture(const QString& fileName);
QIcon ReadIcon(const QString& fileName);

}  // namespace picture_files
