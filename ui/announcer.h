#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

// What a screen reader says of a recalculation. Orca presents text written
// into the message window only while the user types there, so the lines a
// pass writes would go unheard; a notification that shows is presented
// wherever the focus is. The announcer is that notification: an empty,
// zero-sized child of the message window, so the window looks the same.
//
// The lines of one pass (and the boxes it replaced or flagged) are gathered and said
// once, after the event that ran the pass, so that they follow the
// presentation of the control the focus moved to instead of being cut off
// by it. Only what the pass added or changed is said: a line the pass
// before wrote as well, and the prompt line that ends every pass, are not
// said again after every Tab.
class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* messageWindow);

    void Clear();
    void AddLine(const QString& line);
    // A box whose value the pass replaced or flagged, by its symbol and that
    // state in words: "L replaced".
    void AddMarked(const QString& symbol, const QString& state);

private:
    void Announce();

    QStringList lines_;
    QStringList lastLines_;  // the lines of the pass before
    QStringList marked_;
    bool scheduled_ = false;
};
