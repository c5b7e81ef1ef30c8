/*
 * Holds a fixed light palette and maps design colours and widget backgrounds onto palette roles.
 * LightScheme and the two system colours read the same table, so they cannot drift apart.
 * SetBackground and Background pick the role through one helper, so what the first writes the
 * second reads back.
 */
#include "colors.h"

#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>

namespace colors {

namespace {

// The usual light scheme, role by role: the colour of an enabled control and
// that of a disabled one.
struct TSchemeColor {
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

// Values are 0xAARRGGBB. PlaceholderText has alpha 0x80, half-transparent black, so the table must
// be read with fromRgba; fromRgb would make it opaque.
constexpr TSchemeColor kLightScheme[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

QColor LightSchemeColor(QPalette::ColorRole role) {
    for (const TSchemeColor& c : kLightScheme)
        if (c.role == role) return QColor::fromRgba(c.normal);
    // A role that is not in the table gives an invalid colour.
    return {};
}

}  // namespace

QPalette LightScheme() {
    QPalette palette;
    for (const TSchemeColor& c : kLightScheme) {
        // Active and Inactive share one colour, so the window looks the same when it loses the
        // focus.
        palette.setColor(QPalette::Active, c.role, QColor::fromRgba(c.normal));
        palette.setColor(QPalette::Inactive, c.role, QColor::fromRgba(c.normal));
        palette.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return palette;
}

QColor clBtnFace() { return LightSchemeColor(QPalette::Button); }
QColor clInfoBk() { return LightSchemeColor(QPalette::ToolTipBase); }

QColor FromDesign(TColor color) {
    switch (color) {
        case TColor::clInfoBk: return clInfoBk();
        case TColor::clFuchsia: return clFuchsia();
        case TColor::clRed: return clRed();
        case TColor::clYellow: return clYellow();
        case TColor::clLime: return clLime();
        case TColor::clAqua: return clAqua();
        case TColor::clBlue: return clBlue();
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new enumerator is left out.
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
    // Setting a palette brings a change event and a repaint, which an unchanged colour does not
    // need.
    if (widget->palette().color(role) == color) return;
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
    // A child widget does not fill its background with Window by default, so without this a
    // label's colour would not show.
    if (role == QPalette::Window) widget->setAutoFillBackground(true);
}

QColor Background(const QWidget* widget) { return widget->palette().color(BackgroundRole(widget)); }

void SetTextColor(QWidget* widget, const QColor& color) {
    // Starts from the widget's own palette, so a background set earlier survives. Labels draw with
    // WindowText and text boxes with Text; setting both serves either kind.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

}  // namespace colors
