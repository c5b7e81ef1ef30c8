#include "startup.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "tform1.h"

QPoint StartPlace(const QRect& frame, const QRect& available) {
    QRect placed = frame;
    placed.moveCenter(available.center());
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

void StartUp(TForm1& form) {
    form.WriteStartValues();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        form.winId();  // the platform window knows its frame margins
        form.move(StartPlace(form.frameGeometry(), screen->availableGeometry()));
    }
    form.show();
    form.u_led->setFocus(Qt::OtherFocusReason);
    form.u_led->selectAll();
}
