/*
 * Draws a legend out of plain graphics items. Add only gathers entries; Place measures them in one
 * font, breaks them into rows and lays each row out from left to right. Every item is made a child
 * of the chart, which then owns and deletes it. Place keeps no record of what it drew, so all
 * entries must be added first, and a second call would draw a second set over the first.
 */
#include "chart_legend.h"

#include <QFontMetricsF>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include "chart_style.h"

namespace {
constexpr qreal kSwatch = 22;     // width of a line's sample
constexpr qreal kMarker = 10;     // size of a marker's sample
constexpr qreal kGap = 6;         // between sample and text
constexpr qreal kSpacing = 22;    // between entries
constexpr qreal kRowHeight = 22;
constexpr qreal kFootMargin = 8;
}  // namespace

void TChartLegend::Add(const QString& text, TSwatch swatch, const QPen& pen, const QBrush& brush) {
    entries_.push_back({text, swatch, pen, brush});
}

qreal TChartLegend::Place(QChart& chart, qreal width, qreal height) const {
    const QFont font = chart_style::Font(13);
    const QFontMetricsF metrics(font);
    // Must match the steps by which x advances in the drawing loop below, or the rows are neither
    // centred nor broken where they should be.
    const auto entryWidth = [&](const TEntry& e) {
        return (e.swatch == TSwatch::Line ? kSwatch : kMarker) + kGap + metrics.horizontalAdvance(e.text);
    };

    // Rows filled from the left while they fit, each a range of entries.
    std::vector<std::pair<std::size_t, std::size_t>> rows;
    qreal used = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const qreal w = entryWidth(entries_[i]);
        // The first entry always opens a row, so rows.back() exists below, and an entry wider than
        // the chart gets its own row. At width 300 the limit is 280: entries of 150 and 100 share
        // a row (150 + 22 + 100 = 272), and a third of 50 starts the next.
        if (rows.empty() || used + kSpacing + w > width - 20) {
            rows.push_back({i, i + 1});
            used = w;
        } else {
            rows.back().second = i + 1;
            used += kSpacing + w;
        }
    }

    // Two rows take 2 * 22 + 8 = 52; without entries only the margin of 8 is left.
    const qreal legendHeight = rows.size() * kRowHeight + kFootMargin;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        qreal rowWidth = 0;
        for (std::size_t i = rows[r].first; i < rows[r].second; ++i)
            rowWidth += (i > rows[r].first ? kSpacing : 0) + entryWidth(entries_[i]);
        // A row too wide to centre starts at 10 and runs over on the right, so that its first
        // sample stays visible.
        qreal x = std::max<qreal>(10, (width - rowWidth) / 2);
        // For two rows at height 600 the middles are 548 + 11 = 559 and 581.
        const qreal middle = height - legendHeight + r * kRowHeight + kRowHeight / 2;
        for (std::size_t i = rows[r].first; i < rows[r].second; ++i) {
            const TEntry& e = entries_[i];
            if (e.swatch == TSwatch::Line) {
                auto* line = new QGraphicsLineItem(x, middle, x + kSwatch, middle, &chart);
                line->setPen(e.pen);
                x += kSwatch;
            } else if (e.swatch == TSwatch::Arrow) {
                const QPolygonF arrow({QPointF(x + kMarker / 2, middle - kMarker / 2),
                                       QPointF(x + kMarker, middle + kMarker / 2),
                                       QPointF(x, middle + kMarker / 2)});
                auto* mark = new QGraphicsPolygonItem(arrow, &chart);
                mark->setPen(e.pen);
                mark->setBrush(e.brush);
                x += kMarker;
            } else {
                const QRectF box(x, middle - kMarker / 2, kMarker, kMarker);
                QAbstractGraphicsShapeItem* mark =
                    e.swatch == TSwatch::Circle
                        ? static_cast<QAbstractGraphicsShapeItem*>(new QGraphicsEllipseItem(box, &chart))
                        : new QGraphicsRectItem(box, &chart);
                mark->setPen(e.pen);
                mark->setBrush(e.brush);
                x += kMarker;
            }
            x += kGap;
            auto* text = new QGraphicsSimpleTextItem(e.text, &chart);
            text->setFont(font);
            text->setBrush(chart_style::kTextColor);
            // The position is the text's top left corner, so half a line up centres it on the
            // sample.
            text->setPos(x, middle - metrics.height() / 2);
            x += metrics.horizontalAdvance(e.text) + kSpacing;
        }
    }
    return legendHeight;
}
