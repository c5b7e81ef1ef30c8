#include "chart_builder.h"

#include <QFontMetricsF>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>

#include "chart_legend.h"
#include "chart_style.h"
#include "chart_thinning.h"

using chart_style::Font;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QFont TitleFont() { return Font(17, true); }

// Line colours that stay apart from the window's fuchsia and red, which the
// markers use.
const QColor kLineColors[] = {QColor(31, 119, 180), QColor(44, 160, 44), QColor(255, 127, 14),
                              QColor(140, 86, 75), QColor(23, 190, 207), QColor(127, 127, 127)};
QColor LineColor(std::size_t index) { return kLineColors[index % std::size(kLineColors)]; }

struct TMarkStyle {
    TPointMark mark;
    const char* legend;
    QScatterSeries::MarkerShape shape;
    QColor color;
    bool filled;
};

const TMarkStyle kMarkStyles[] = {
    {TPointMark::Replaced, "value replaced or flagged by the checks",
     QScatterSeries::MarkerShapeCircle, QColor(255, 0, 255), false},
    {TPointMark::OutOfRange, "value out of range", QScatterSeries::MarkerShapeRectangle,
     QColor(255, 0, 0), false},
    {TPointMark::Faulted, "calculation failed (error box)", QScatterSeries::MarkerShapeRectangle,
     QColor(160, 0, 0), true},
};

// The longer text when it fits the room, else the shorter one.
QString Fitting(const QString& longer, const QString& shorter, const QFont& font, qreal room) {
    return QFontMetricsF(font).horizontalAdvance(longer) <= room ? longer : shorter;
}

QString Named(const std::string& name, const std::string& meaning, const std::string& unit) {
    return Q(name) + QStringLiteral(" – ") + Q(meaning) + QStringLiteral(" (") + Q(unit) + ')';
}

// Nice round ticks over the values, with as many decimals as the ticks need;
// a value axis leaves a little room so that no line runs along the frame.
enum class TRoom { None, Some };
void FitAxis(QValueAxis& axis, double low, double high, int ticks, TRoom room) {
    if (!(low <= high)) low = 0, high = 1;  // no finite value at all
    if (low == high) {
        const double pad = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= pad;
        high += pad;
    } else if (room == TRoom::Some) {
        // Values that never go below 0 keep 0 as their floor.
        const double pad = (high - low) * 0.02;
        low = low >= 0 ? std::max(0.0, low - pad) : low - pad;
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

// The fields plotted against one unit, on one value axis.
struct TUnitAxis {
    QValueAxis* axis = nullptr;
    std::vector<std::size_t> series;
    double low = INFINITY, high = -INFINITY;
};

}  // namespace

QString ChartTitle(const TChartRequest& r) {
    QString names, meanings;
    for (std::size_t i = 0; i < r.series.size(); ++i) {
        const QString joint = i == 0 ? QString() : i + 1 == r.series.size() ? " and " : ", ";
        names += joint + Q(r.series[i].name);
        meanings += joint + Q(r.series[i].meaning);
    }
    meanings += " over " + Q(r.xMeaning);
    meanings[0] = meanings[0].toUpper();
    return Fitting(meanings, names + " over " + Q(r.xName), TitleFont(), r.width - 30);
}

QChart* BuildChart(const TChartRequest& r) {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();
    TChartLegend legend;

    chart->setTitleFont(TitleFont());
    chart->setTitle(QStringLiteral("<div align=\"center\">%1<br><span style=\"font-size:13px; "
                                   "font-weight:normal\">%2</span></div>")
                        .arg(ChartTitle(r).toHtmlEscaped(), Q(r.subtitle).toHtmlEscaped()));

    auto* xAxis = new QValueAxis;
    StyleAxis(*xAxis,
              Fitting(Named(r.xName, r.xMeaning, r.xUnit), Q(r.xName) + " (" + Q(r.xUnit) + ")",
                      Font(14), r.width - 160),
              Qt::black);
    chart->addAxis(xAxis, Qt::AlignBottom);
    const auto [xLow, xHigh] = std::minmax_element(r.x.begin(), r.x.end());
    FitAxis(*xAxis, r.x.empty() ? 0 : *xLow, r.x.empty() ? 1 : *xHigh, 11, TRoom::None);

    // One value axis per unit, left then right, fitted to the lines on it.
    std::map<std::string, TUnitAxis> axes;
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        TUnitAxis& unit = axes[r.series[s].unit];
        if (!unit.axis) {
            unit.axis = new QValueAxis;
            chart->addAxis(unit.axis, axes.size() == 1 ? Qt::AlignLeft : Qt::AlignRight);
        }
        unit.series.push_back(s);
        for (double y : r.series[s].y)
            if (std::isfinite(y)) unit.low = std::min(unit.low, y), unit.high = std::max(unit.high, y);
    }
    for (auto& [unit, a] : axes) {
        const TChartSeries& first = r.series[a.series[0]];
        QString title = Q(first.name);
        for (std::size_t k = 1; k < a.series.size(); ++k) title += ", " + Q(r.series[a.series[k]].name);
        title += " (" + Q(unit) + ")";
        if (a.series.size() == 1)
            title = Fitting(Named(first.name, first.meaning, unit), title, Font(14), r.height - 170);
        // With one line per axis, the axis title takes the line's colour.
        StyleAxis(*a.axis, title,
                  a.series.size() == 1 && axes.size() > 1 ? LineColor(a.series[0]) : Qt::black);
        FitAxis(*a.axis, a.low, a.high, 7, TRoom::Some);
    }

    // The lines, broken where the calculation failed, with no more points
    // than the chart's pixels can show. A series gets its points before it
    // joins the chart: each point appended to a shown series redraws it.
    const TPixelGrid columns{xAxis->min(), xAxis->max(), r.width};
    const auto addPoints = [&](QXYSeries* series, const std::vector<std::size_t>& points,
                               const std::vector<double>& y, QValueAxis* yAxis) {
        QList<QPointF> shown;
        shown.reserve(static_cast<qsizetype>(points.size()));
        for (const std::size_t i : points) shown.append(QPointF(r.x[i], y[i]));
        series->append(shown);
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    };
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        const TChartSeries& series = r.series[s];
        const QPen pen(LineColor(s), 2);
        for (const std::vector<std::size_t>& run : ThinnedLine(r.x, series.y, columns)) {
            auto* line = new QLineSeries;
            line->setPen(pen);
            addPoints(line, run, series.y, axes[series.unit].axis);
        }
        legend.Add(Named(series.name, series.meaning, series.unit), TChartLegend::TSwatch::Line, pen);
    }

    // The markers: on each line where a value was replaced or out of range,
    // at the foot of the first line's axis where the calculation failed.
    const double markerSize = std::clamp(800.0 / std::max<std::size_t>(1, r.x.size()), 5.0, 10.0);
    QValueAxis* footAxis = r.series.empty() ? nullptr : axes[r.series[0].unit].axis;
    for (const TMarkStyle& style : kMarkStyles) {
        QColor fill = style.color;
        if (!style.filled) fill.setAlpha(50);
        const QPen pen(style.color, 1.5);
        const bool atFoot = style.mark == TPointMark::Faulted;
        bool shown = false;
        for (std::size_t s = 0; s < r.series.size() && !(atFoot && s > 0); ++s) {
            // At the foot, every point at the axis's low end.
            const std::vector<double> foot(atFoot ? r.x.size() : 0, footAxis ? footAxis->min() : 0);
            const std::vector<double>& y = atFoot ? foot : r.series[s].y;
            std::vector<std::size_t> marked;
            for (std::size_t i = 0; i < r.x.size(); ++i)
                if (r.marks[i] == style.mark && std::isfinite(y[i])) marked.push_back(i);
            if (marked.empty()) continue;
            QValueAxis* yAxis = atFoot ? footAxis : axes[r.series[s].unit].axis;
            auto* dots = new QScatterSeries;
            dots->setMarkerShape(style.shape);
            dots->setMarkerSize(atFoot ? markerSize + 2 : markerSize);
            dots->setPen(pen);
            dots->setBrush(fill);
            const TPixelGrid rows{yAxis->min(), yAxis->max(), r.height};
            addPoints(dots, ThinnedMarks(r.x, y, marked, columns, rows), y, yAxis);
            shown = true;
        }
        if (shown)
            legend.Add(QString::fromLatin1(style.legend),
                       style.shape == QScatterSeries::MarkerShapeCircle ? TChartLegend::TSwatch::Circle
                                                                        : TChartLegend::TSwatch::Square,
                       pen, fill);
    }

    const qreal legendHeight = legend.Place(*chart, r.width, r.height);
    chart->setMargins(QMargins(10, 6, 10, 6 + static_cast<int>(legendHeight)));
    return chart;
}
