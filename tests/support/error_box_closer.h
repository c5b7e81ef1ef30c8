#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// While it lives, closes every error box as soon as it opens (with its OK
// button, as a user would) and keeps what each one showed.
class TErrorBoxCloser : public QObject {
public:
    struct TSeen {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
    };

    TErrorBoxCloser() {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen.append({box->windowTitle(), box->text(), box->icon(),
                         static_cast<int>(box->buttons().size())});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(0);
    }

    QList<TSeen> seen;

private:
    QTimer timer_;
};
