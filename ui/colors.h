#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "design_view.h"

// The window's named colours. Its colours were drawn for the usual light
// scheme, so the window keeps that scheme whatever the desktop's theme: the
// system colours clBtnFace (button face) and clInfoBk (tool-tip background)
// are those of the light scheme, and the window's palette is the light
// scheme (its window text among them). Tool tips and error boxes follow the desktop.
namespace colors {
QPalette LightScheme();
QColor clBtnFace();
QColor clInfoBk();
inline QColor clBlue() { return QColor(0, 0, 255); }
inline QColor clRed() { return QColor(255, 0, 0); }
inline QColor clLime() { return QColor(0, 255, 0); }
inline QColor clYellow() { return QColor(255, 255, 0); }
inline QColor clAqua() { return QColor(0, 255, 255); }
inline QColor clFuchsia() { return QColor(255, 0, 255); }

QColor FromDesign(TColor color);

// Background of an input box (its base) or of an opaque label (its window).
void SetBackground(QWidget* widget, const QColor& color);
QColor Background(const QWidget* widget);
void SetTextColor(QWidget* widget, const QColor& color);
}  // namespace colors
