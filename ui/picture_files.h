#pragma once

#include <QIcon>
#include <QPicture>
#include <QSize>
#include <QString>

// Reads the files the build made from the SVG drawings (picture_format.h):
// the circuit as recorded painter commands, the icon as ready pixmaps.
namespace picture_files {

struct TPicture {
    QSize size;  // the drawing's own size in pixels at 96 dpi
    QPicture commands;
};

TPicture ReadPicture(const QString& fileName);
QIcon ReadIcon(const QString& fileName);

}  // namespace picture_files
