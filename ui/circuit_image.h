#pragma once

#include <QWidget>

#include "picture_files.h"

// Image1: the circuit picture at its natural size in the widget's top-left
// corner, neither stretched nor centred; the rest of the widget shows the
// window background. The picture is replayed as vectors at paint time, so it
// stays sharp on a scaled desktop.
class TCircuitImage : public QWidget {
    Q_OBJECT

public:
    explicit TCircuitImage(QWidget* parent = nullptr);

    // The picture's own size in pixels at 96 dpi.
    QSize pictureSize() const { return picture_.size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    picture_files::TPicture picture_;
};
