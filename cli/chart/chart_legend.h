#pragma once

#include <QBrush>
#include <QPen>
#include <QString>
#include <QtCharts/QChart>
#include <vector>

// The legend under the plot, in as many rows as its entries need: Qt's own
// legend keeps to one row and cuts long texts short.
class TChartLegend {
public:
    enum class TSwatch { Line, Circle, Square, Arrow };

    void Add(const QString& text, TSwatch swatch, const QPen& pen, const QBrush& brush = {});

    // Places the entries along the chart's foot, rows centred, and returns
    // the height they take.
    qreal Place(QChart& chart, qreal width, qreal height) const;

private:
    struct TEntry {
        QString text;
        TSwatch swatch;
        QPen pen;
        QBrush brush;
    };
    std::vector<TEntry> entries_;
};
