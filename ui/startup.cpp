#include "startup.h"

#include <QGuiApplication>
#include <QScreen>

#include "tform1.h"

void StartUp(TForm1& form) {
    form.WriteStartValues();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        form.winId();  // the platform window knows its frame margins
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    form.u_led->setFocus(Qt::OtherFocusReason);
    form.u_led->selectAll();
}
