#pragma once

#include <QIconEngine>
#include <QSvgRenderer>

// An icon drawn from one SVG file that is read once: each size renders from
// the same parsed picture, with no icon plugin to find and load. Every mode
// and state shows the same picture (the window icon only ever asks for the
// normal one).
class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(const QString& fileName);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

private:
    TSvgIconEngine(const TSvgIconEngine& other);

    QString fileName_;
    QSvgRenderer renderer_;
};
