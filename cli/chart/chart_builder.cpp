#include "chart_builder.h"

#include <QFont>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Line colours that stay apart from the window's fuchsia and red, which the
// markers use.
const QColor kLineColors[] = {QColor(31, 119, 180), QColor(44, 160, 44), QColor(255, 127, 14),
                              QColor(140, 86, 75), QColor(23, 190, 207), QColor(127, 127, 127)};

QFont Font(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

struct TMarkStyle {
    TPointMark mark;
    const char* legend;
    QScatterSeries::MarkerShape shape;
    QColor color;
    bool filled;
};

const TMarkStyle kMarkStyles[] = {
    {TPointMark::Replaced, "value replaced by the checks", QScatterSeries::MarkerShapeCircle,
     QColor(255, 0, 255), false},
    {TPointMark::OutOfRange, "value out of range", QScatterSeries::MarkerShapeRectangle,
     QColor(255, 0, 0), false},
    {TPointMark::Faulted, "calculation failed (error box)", QScatterSeries::MarkerShapeRectangle,
     QColor(160, 0, 0), true},
};

QString AxisTitle(const std::string& name, const std::string& meaning, const std::string& unit) {
    return Q(name) + QStringLiteral(" – ") + Q(meaning) + QStringLiteral(" (") + Q(unit) +
           QStringLiteral(")");
}

// Nice round ticks over the values, with as many decimals as the ticks need.
void FitAxis(QValueAxis& axis, double low, double high, int ticks) {
    if (!(low <= high)) low = 0, high = 1;  // no finite value at all
    if (low == high) {
        const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    }
    axis.setTickCount(ticks);
    axis.setRange(low, high);
    axis.applyNiceNumbers();
    const double interval = (axis.max() - axis.min()) / std::max(1, axis.tickCount() - 1);
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(interval) + 1e-9)), 0, 6);
    axis.setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void StyleAxis(QValueAxis& axis, const QString& title, const QColor& titleColor) {
    axis.setTitleText(title);
    axis.setTitleFont(Font(14));
    axis.setTitleBrush(titleColor);
    axis.setLabelsFont(Font(13));
    axis.setGridLineColor(QColor(225, 225, 225));
    axis.setMinorTickCount(0);
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

}  // namespace

QChart* BuildChart(const TChartRequest& r) {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(10, 6, 10, 6));
    chart->setTitleFont(Font(17, true));
    chart->setTitle(QStringLiteral("<div align=\"center\">%1<br><span style=\"font-size:13px; "
                                   "font-weight:normal\">%2</span></div>")
                        .arg(Q(r.title).toHtmlEscaped(), Q(r.subtitle).toHtmlEscaped()));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart->legend()->setFont(Font(13));

    auto* xAxis = new QValueAxis;
    StyleAxis(*xAxis, AxisTitle(r.xName, r.xMeaning, r.xUnit), Qt::black);
    chart->addAxis(xAxis, Qt::AlignBottom);
    const auto [xLow, xHigh] = std::minmax_element(r.x.begin(), r.x.end());
    FitAxis(*xAxis, r.x.empty() ? 0 : *xLow, r.x.empty() ? 1 : *xHigh, 11);

    // One value axis per unit, left then right, fitted to the lines on it.
    std::map<std::string, QValueAxis*> axes;
    std::map<std::string, std::pair<double, double>> ranges;
    std::map<std::string, std::vector<std::size_t>> seriesOfUnit;
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        const TChartSeries& series = r.series[s];
        seriesOfUnit[series.unit].push_back(s);
        auto& range = ranges.try_emplace(series.unit, INFINITY, -INFINITY).first->second;
        for (double y : series.y)
            if (std::isfinite(y)) range = {std::min(range.first, y), std::max(range.second, y)};
        if (axes.contains(series.unit)) continue;
        auto* axis = new QValueAxis;
        chart->addAxis(axis, axes.empty() ? Qt::AlignLeft : Qt::AlignRight);
        axes[series.unit] = axis;
    }
    for (auto& [unit, axis] : axes) {
        const std::vector<std::size_t>& on = seriesOfUnit[unit];
        QString title = on.size() == 1 ? AxisTitle(r.series[on[0]].name, r.series[on[0]].meaning, unit)
                                       : QString();
        for (std::size_t k = 0; on.size() > 1 && k < on.size(); ++k)
            title += (k ? QStringLiteral(", ") : QString()) + Q(r.series[on[k]].name);
        if (on.size() > 1) title += QStringLiteral(" (") + Q(unit) + QStringLiteral(")");
        // With one line per axis, the axis title takes the line's colour.
        StyleAxis(*axis, title, on.size() == 1 && axes.size() > 1 ? kLineColors[on[0] % 6] : Qt::black);
        FitAxis(*axis, ranges[unit].first, ranges[unit].second, 7);
    }
    if (axes.size() == 1) xAxis->setGridLineVisible(true);

    // The lines, broken where a pass failed.
    const double markerSize = std::clamp(800.0 / std::max<std::size_t>(1, r.x.size()), 5.0, 10.0);
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        const TChartSeries& series = r.series[s];
        QValueAxis* yAxis = axes[series.unit];
        QLineSeries* line = nullptr;
        bool named = false;
        for (std::size_t i = 0; i < r.x.size(); ++i) {
            if (!std::isfinite(series.y[i])) {
                line = nullptr;
                continue;
            }
            if (!line) {
                line = new QLineSeries;
                line->setPen(QPen(kLineColors[s % 6], 2));
                line->setName(AxisTitle(series.name, series.meaning, series.unit));
                chart->addSeries(line);
                line->attachAxis(xAxis);
                line->attachAxis(yAxis);
                if (named) HideFromLegend(*chart, line);
                named = true;
            }
            line->append(r.x[i], series.y[i]);
        }
    }

    // The markers: on each line where a value was replaced or out of range,
    // at the foot of the left axis where the calculation failed.
    QValueAxis* footAxis = axes.empty() ? nullptr : axes[r.series[0].unit];
    for (const TMarkStyle& style : kMarkStyles) {
        bool named = false;
        for (std::size_t s = 0; s < r.series.size(); ++s) {
            if (style.mark == TPointMark::Faulted && s > 0) break;
            auto* dots = new QScatterSeries;
            for (std::size_t i = 0; i < r.x.size(); ++i) {
                if (r.marks[i] != style.mark) continue;
                if (style.mark == TPointMark::Faulted) {
                    dots->append(r.x[i], footAxis ? footAxis->min() : 0);
                } else if (std::isfinite(r.series[s].y[i])) {
                    dots->append(r.x[i], r.series[s].y[i]);
                }
            }
            if (dots->count() == 0) {
                delete dots;
                continue;
            }
            dots->setName(QString::fromLatin1(style.legend));
            dots->setMarkerShape(style.shape);
            dots->setMarkerSize(style.mark == TPointMark::Faulted ? markerSize + 2 : markerSize);
            dots->setPen(QPen(style.color, 1.5));
            QColor fill = style.color;
            if (!style.filled) fill.setAlpha(50);
            dots->setBrush(fill);
            chart->addSeries(dots);
            dots->attachAxis(xAxis);
            dots->attachAxis(style.mark == TPointMark::Faulted ? footAxis : axes[r.series[s].unit]);
            if (named) HideFromLegend(*chart, dots);
            named = true;
        }
    }
    return chart;
}
