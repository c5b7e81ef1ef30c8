#include "circuit_image.h"

#include <QPainter>

TCircuitImage::TCircuitImage(QWidget* parent)
    : QWidget(parent), renderer_(QStringLiteral(":/circuit.svg")) {}

QSize TCircuitImage::pictureSize() const { return renderer_.defaultSize(); }

void TCircuitImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(pictureSize())));
}
