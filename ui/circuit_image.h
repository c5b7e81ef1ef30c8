#pragma once

#include <QSvgRenderer>
#include <QWidget>

// Image1: the circuit picture at its natural size in the widget's top-left
// corner, neither stretched nor centred; the rest of the widget shows the
// window background. The picture is drawn as vectors at paint time, so it
// stays sharp on a scaled desktop.
class TCircuitImage : public QWidget {
    Q_OBJECT

public:
    explicit TCircuitImage(QWidget* parent = nullptr);

    // The picture's own size in pixels at 96 dpi.
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
};
