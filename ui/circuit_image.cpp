/*
 * Loads the recorded circuit drawing once, at construction, and replays it on every paint.
 */
#include "circuit_image.h"

#include <QPainter>

TCircuitImage::TCircuitImage(QWidget* parent)
    : QWidget(parent), picture_(picture_files::ReadPicture(QStringLiteral(":/circuit.picture"))) {}

void TCircuitImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPicture(0, 0, picture_.commands);
}
