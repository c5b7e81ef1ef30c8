#pragma once

#include <QColor>
#include <QFont>

// Fonts and colours shared by the chart's parts.
namespace chart_style {

inline QFont Font(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

inline const QColor kTextColor(64, 64, 68);

}  // namespace chart_style
