/*
 * Gathers the lines and marked boxes of one pass and hands them to the accessibility layer as a
 * single notification. Clear starts a pass, AddLine and AddMarked fill it, and the first AddLine
 * queues Announce for a later turn of the event loop.
 */
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "messages.h"

namespace {

// Null for another class leaves it to Qt's other factories.
QAccessibleInterface* NotificationFor(const QString& className, QObject* object) {
    if (className == QLatin1String("TAnnouncer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* messageWindow) : QWidget(messageWindow) {
    static const bool installed = [] {
        QAccessible::installFactory(NotificationFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A new pass: the lines of the one before are what its own are compared with,
// whether or not they were announced yet.
void TAnnouncer::Clear() {
    // A pass without lines keeps the older ones, so two calls in a row do not wipe what the next
    // pass is compared with.
    if (!lines_.isEmpty()) lastLines_ = lines_;
    lines_.clear();
    marked_.clear();
}

void TAnnouncer::AddLine(const QString& line) {
    lines_ << line;
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { Announce(); });
}

// Schedules nothing itself: a mark is said when a line of the pass queues Announce.
void TAnnouncer::AddMarked(const QString& symbol, const QString& state) {
    const QString said = symbol + QLatin1Char(' ') + state;
    if (!marked_.contains(said)) marked_ << said;
}

void TAnnouncer::Announce() {
    scheduled_ = false;
    static const QString prompt = QString::fromUtf8(msg::Prompt);
    QStringList fresh;
    for (const QString& line : lines_)
        if (line != prompt && !lastLines_.contains(line)) fresh << line;
    if (fresh.isEmpty() && marked_.isEmpty()) return;
    setAccessibleName((marked_ + fresh).join(QLatin1Char('\n')));
    // A screen reader presents a notification when it starts showing.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
