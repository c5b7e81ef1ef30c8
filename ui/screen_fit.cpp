#include "screen_fit.h"

#include <QScrollArea>
#include <QScrollBar>

namespace screen_fit {

namespace {

constexpr auto kAreaName = "screen_fit_area";

}  // namespace

bool FitHeight(QWidget& window, int height) {
    if (window.height() <= height) return false;
    auto* area = window.findChild<QScrollArea*>(QLatin1String(kAreaName), Qt::FindDirectChildrenOnly);
    if (!area) {
        const QList<QWidget*> controls = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        auto* content = new QWidget;
        content->setFixedSize(window.size());
        area = new QScrollArea(&window);
        area->setObjectName(QLatin1String(kAreaName));
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus);  // not a stop of the Tab round
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Inside the window before the controls move, so that they stay in
        // the same window and keep their tab order; bottom to top, so that
        // they keep their stacking.
        area->setWidget(content);
        for (QWidget* control : controls) {
            const bool shown = !control->isHidden();
            control->setParent(content);
            control->setVisible(shown);
        }
    }
    const int width = area->widget()->width() + area->verticalScrollBar()->sizeHint().width();
    window.setFixedSize(width, height);
    area->setGeometry(0, 0, width, height);
    return true;
}

}  // namespace screen_fit
