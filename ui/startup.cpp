#include "startup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "screen_fit.h"
#include "tform1.h"

namespace {

// The window manager draws the frame only when the window is mapped, so
// until then the window cannot know its title bar's height. Once the frame
// is there (at a paint or a move after mapping, at the latest when the
// window manager activates the window), the window fits itself and its
// frame into the available area once more and moves there. Without a
// window manager there is no frame and the first placement stands.
class TFramedPlacement : public QObject {
public:
    TFramedPlacement(QWidget& window, const QRect& available)
        : QObject(&window), window_(window), available_(available) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Paint && type != QEvent::Move && type != QEvent::WindowActivate) return false;
        const QRect frame = window_.frameGeometry();
        const bool framed = frame.size() != window_.size();
        if (!framed && type != QEvent::WindowActivate) return false;
        window_.removeEventFilter(this);
        if (framed) {
            screen_fit::FitHeight(window_, available_.height() - (frame.height() - window_.height()));
            window_.move(StartPlace(window_.frameGeometry(), available_));
        }
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    QRect available_;
};

}  // namespace

QPoint StartPlace(const QRect& frame, const QRect& available) {
    QRect placed = frame;
    placed.moveCenter(available.center());
    return {std::max(placed.left(), available.left()), std::max(placed.top(), available.top())};
}

void StartUp(TForm1& form) {
    form.WriteStartValues();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        form.winId();  // the platform window knows its frame margins, where it can
        screen_fit::FitHeight(form, available.height() - (form.frameGeometry().height() - form.height()));
        form.move(StartPlace(form.frameGeometry(), available));
        new TFramedPlacement(form, available);
    }
    form.show();
    form.u_led->setFocus(Qt::OtherFocusReason);
    form.u_led->selectAll();
}
