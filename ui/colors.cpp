#include "colors.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace colors {

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }
QColor clInfoBk() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor clWindowText() { return QApplication::palette().color(QPalette::WindowText); }

QColor FromDesign(TColor color) {
    switch (color) {
        case TColor::clInfoBk: return clInfoBk();
        case TColor::clFuchsia: return clFuchsia();
        case TColor::clRed: return clRed();
        case TColor::clYellow: return clYellow();
        case TColor::clLime: return clLime();
    }
    return clInfoBk();
}

namespace {
// Text boxes paint their background with Base, labels with Window.
QPalette::ColorRole BackgroundRole(const QWidget* widget) {
    const bool isTextBox = qobject_cast<const QLineEdit*>(widget) ||
                           qobject_cast<const QPlainTextEdit*>(widget);
    return isTextBox ? QPalette::Base : QPalette::Window;
}
}  // namespace

void SetBackground(QWidget* widget, const QColor& color) {
    const QPalette::ColorRole role = BackgroundRole(widget);
    if (widget->palette().color(role) == color) return;
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QColor Background(const QWidget* widget) { return widget->palette().color(BackgroundRole(widget)); }

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

}  // namespace colors
