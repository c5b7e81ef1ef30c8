/*
 * Draws an icon from one parsed SVG: paint() renders straight onto the caller's painter, pixmap()
 * goes through a transparent image.
 */
#include "svg_icon_engine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

TSvgIconEngine::TSvgIconEngine(const QString& fileName) : fileName_(fileName), renderer_(fileName) {}

// QSvgRenderer is a QObject and cannot be copied, so the copy parses the file again under the same
// name.
TSvgIconEngine::TSvgIconEngine(const TSvgIconEngine& other)
    : QIconEngine(other), fileName_(other.fileName_), renderer_(other.fileName_) {}

void TSvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) {
    renderer_.render(painter, rect);
}

// The picture scaled into the size keeping its proportions, on a transparent
// ground.
QPixmap TSvgIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    if (!renderer_.isValid()) return QPixmap();
    QSize pictureSize = renderer_.defaultSize();
    // A 100 x 50 picture asked for at 32 x 32 becomes 32 x 16.
    pictureSize.scale(size, Qt::KeepAspectRatio);
    if (pictureSize.isEmpty()) return QPixmap();
    QImage image(pictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer_.render(&painter);
    // Painting has to end before the image is handed over.
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

QIconEngine* TSvgIconEngine::clone() const { return new TSvgIconEngine(*this); }
