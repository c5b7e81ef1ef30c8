#include "startup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "frame_extents.h"
#include "screen_fit.h"
#include "tform1.h"

namespace {

// The window manager draws the frame only when the window is mapped, so
// until then the window cannot know its title bar's height. At the first
// paint the frame is there (a window manager frames a window before it maps
// it): the window fits itself and its frame into the available area once
// more and moves its client area to where that puts it. A window manager
// that has not announced its frame by then has done so when it activates
// the window. Without a window manager the first placement stands.
class TFramedPlacement : public QObject {
public:
    TFramedPlacement(QWidget& window, const QRect& available)
        : QObject(&window), window_(window), available_(available) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Paint && type != QEvent::WindowActivate) return false;
        const std::optional<QMargins> margins = FrameExtents(window_);
        if (!margins && type != QEvent::WindowActivate) return false;
        window_.removeEventFilter(this);
        if (margins && !margins->isNull()) {
            screen_fit::FitHeight(window_, available_.height() - margins->top() - margins->bottom());
            const QRect client = window_.geometry();
            const QPoint frame = StartPlace(client.marginsAdded(*margins), available_);
            window_.windowHandle()->setPosition(frame + QPoint(margins->left(), margins->top()));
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
