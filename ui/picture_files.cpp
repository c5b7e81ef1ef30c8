/*
 * Reads the circuit picture and the icon back through a stream set to the version the build tool
 * writes with.
 */
#include "picture_files.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "picture_format.h"

namespace picture_files {

namespace {
struct TOpened {
    QFile file;
    // Declared after file so that it is destroyed first, while its device still exists.
    QDataStream in;

    explicit TOpened(const QString& fileName) : file(fileName) {
        file.open(QIODevice::ReadOnly);
        in.setDevice(&file);
        in.setVersion(picture_format::kStreamVersion);
    }
};
}  // namespace

TPicture ReadPicture(const QString& fileName) {
    TOpened opened(fileName);
    TPicture picture;
    opened.in >> picture.size >> picture.commands;
    return picture;
}

QIcon ReadIcon(const QString& fileName) {
    TOpened opened(fileName);
    QIcon icon;
    quint32 count = 0;
    opened.in >> count;
    // A failed read ends the loop, and the icon keeps the pixmaps added so far.
    for (quint32 i = 0; i < count && opened.in.status() == QDataStream::Ok; ++i) {
        quint32 width = 0, height = 0;
        opened.in >> width >> height;
        QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
        const int bytes = static_cast<int>(image.sizeInBytes());
        // The pixels are raw image memory, so format and row layout must match those of the
        // writer.
        if (opened.in.readRawData(reinterpret_cast<char*>(image.bits()), bytes) != bytes) break;
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

}  // namespace picture_files
