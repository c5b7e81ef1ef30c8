#include "chart_builder.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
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

// "f_mic3201 – switching frequency (kHz)"; a count, which has neither a
// meaning of its own nor a unit, is its name alone.
QString Named(const std::string& name, const std::string& meaning, const std::string& unit) {
    QString text = Q(name);
    if (!meaning.empty()) text += QStringLiteral(" – ") + Q(meaning);
    if (!unit.empty()) text += QStringLiteral(" (") + Q(unit) + ')';
    return text;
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

// Values whose labels would be too long to read, or whose span is beyond
// the largest double (a sweep from -1e308 to 1e308): the axis counts them in
// a power of ten, which its title names. 0 where the values need none.
int AxisPowerOfTen(double low, double high) {
    const double largest = std::max(std::abs(low), std::abs(high));
    if (!std::isfinite(largest) || largest == 0 || (largest >= 1e-3 && largest < 1e15)) return 0;
    return static_cast<int>(std::floor(std::log10(largest))) - 2;  // the largest reads 100 to 999
}

void StyleAxis(QAbstractAxis& axis, const QString& title, const QColor& titleColor) {
    axis.setTitleText(title);
    axis.setTitleFont(Font(14));
    axis.setTitleBrush(titleColor);
    axis.setLabelsFont(Font(13));
    axis.setGridLineColor(QColor(225, 225, 225));
    axis.setMinorGridLineColor(QColor(242, 242, 242));
    if (auto* value = qobject_cast<QValueAxis*>(&axis)) value->setMinorTickCount(0);
}

// The fields plotted against one unit, on one y axis.
struct TUnitAxis {
    QAbstractAxis* axis = nullptr;
    std::vector<std::size_t> series;
    double min = 0, max = 1;  // as the axis shows it
};

QAbstractAxis* LogAxis(double low, double high) {
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    // Whole decades, so that every axis has labels at both ends.
    axis->setRange(std::pow(10.0, std::floor(std::log10(low))), std::pow(10.0, std::ceil(std::log10(high))));
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setMinorTickCount(8);
    return axis;
}

// An arrow pointing up or down: a point beyond the axis, drawn at its edge.
QImage ArrowImage(bool up, const QColor& colour) {
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(130), 1.5));
    painter.setBrush(colour);
    const qreal tip = up ? 2 : 22, base = up ? 22 : 2;
    painter.drawPolygon(QPolygonF({QPointF(12, tip), QPointF(22, base), QPointF(2, base)}));
    return image;
}

}  // namespace

QString ChartTitle(const TChartRequest& r) {
    QString names, meanings;
    for (std::size_t i = 0; i < r.series.size(); ++i) {
        const QString joint = i == 0 ? QString() : i + 1 == r.series.size() ? " and " : ", ";
        names += joint + Q(r.series[i].name);
        meanings += joint + Q(r.series[i].meaning.empty() ? r.series[i].name : r.series[i].meaning);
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

    // The swept values as the x axis counts them.
    const auto [xLow, xHigh] = std::minmax_element(r.x.begin(), r.x.end());
    const int xPower = r.x.empty() ? 0 : AxisPowerOfTen(*xLow, *xHigh);
    // Divided in two steps, so that no power of ten on the way lies beyond a double.
    const double firstStep = std::pow(10.0, xPower / 2), secondStep = std::pow(10.0, xPower - xPower / 2);
    const auto inAxisUnits = [&](double value) { return value / firstStep / secondStep; };
    std::vector<double> x(r.x.size());
    std::transform(r.x.begin(), r.x.end(), x.begin(), inAxisUnits);
    const std::string xUnit = xPower == 0 ? r.xUnit : "×10^" + std::to_string(xPower) + " " + r.xUnit;

    auto* xAxis = new QValueAxis;
    StyleAxis(*xAxis,
              Fitting(Named(r.xName, r.xMeaning, xUnit), Q(r.xName) + " (" + Q(xUnit) + ")", Font(14),
                      r.width - 160),
              Qt::black);
    chart->addAxis(xAxis, Qt::AlignBottom);
    FitAxis(*xAxis, r.x.empty() ? 0 : inAxisUnits(*xLow), r.x.empty() ? 1 : inAxisUnits(*xHigh), 11, TRoom::None);

    // One y axis per unit, left then right, fitted to the points the checks
    // accepted, or as the user asked for the first.
    std::map<std::string, TUnitAxis> axes;
    std::vector<std::string> unitOrder;
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        TUnitAxis& unit = axes[r.series[s].unit];
        if (unit.series.empty()) unitOrder.push_back(r.series[s].unit);
        unit.series.push_back(s);
    }
    for (const std::string& unit : unitOrder) {
        TUnitAxis& a = axes[unit];
        const bool first = unit == unitOrder.front();
        // The span the core's chart rule gave the unit's series.
        const TAxisSpan span = r.series[a.series[0]].span;
        const auto [low, high] = first && r.fixedY ? std::pair(r.yMin, r.yMax) : std::pair(span.low, span.high);
        if (r.logY) {
            a.axis = LogAxis(low, high);
            if (first && r.fixedY) a.axis->setRange(low, high);
        } else {
            auto* axis = new QValueAxis;
            if (first && r.fixedY) {
                axis->setTickCount(7);
                axis->setRange(low, high);
            } else {
                FitAxis(*axis, low, high, 7, TRoom::Some);
            }
            a.axis = axis;
        }
        chart->addAxis(a.axis, first ? Qt::AlignLeft : Qt::AlignRight);
        const TChartSeries& firstSeries = r.series[a.series[0]];
        QString title = Q(firstSeries.name);
        for (std::size_t k = 1; k < a.series.size(); ++k) title += ", " + Q(r.series[a.series[k]].name);
        if (!unit.empty()) title += " (" + Q(unit) + ")";
        if (a.series.size() == 1)
            title = Fitting(Named(firstSeries.name, firstSeries.meaning, unit), title, Font(14), r.height - 170);
        title += r.logY ? QStringLiteral(", log scale") : QString();
        // With one line per axis, the axis title takes the line's colour.
        StyleAxis(*a.axis, title,
                  a.series.size() == 1 && axes.size() > 1 ? LineColor(a.series[0]) : Qt::black);
        if (auto* log = qobject_cast<QLogValueAxis*>(a.axis)) {
            a.min = log->min(), a.max = log->max();
        } else {
            auto* value = static_cast<QValueAxis*>(a.axis);
            a.min = value->min(), a.max = value->max();
        }
    }
    // Each line's values within its axis: NaN where the calculation failed
    // or the point is far (an arrow at the edge); a line whose values differ
    // by rounding only is drawn straight through their middle.
    std::vector<std::vector<double>> inside(r.series.size());
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        const TChartSeries& series = r.series[s];
        const double middle = series.span.low / 2 + series.span.high / 2;
        for (std::size_t i = 0; i < series.y.size(); ++i) {
            const bool drawn = series.kinds[i] == TPointKind::Normal || series.kinds[i] == TPointKind::Flagged;
            inside[s].push_back(drawn ? (series.flat ? middle : series.y[i]) : NAN);
        }
    }
    // The lines, broken where the calculation failed or a point lies beyond
    // its axis, with no more points than the chart's pixels can show. A
    // series gets its points before it joins the chart: each point appended
    // to a shown series redraws it.
    const TPixelGrid columns{xAxis->min(), xAxis->max(), r.width};
    const auto addPoints = [&](QXYSeries* series, const std::vector<std::size_t>& points,
                               const std::vector<double>& y, QAbstractAxis* yAxis) {
        QList<QPointF> shown;
        shown.reserve(static_cast<qsizetype>(points.size()));
        for (const std::size_t i : points) shown.append(QPointF(x[i], y[i]));
        series->append(shown);
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    };
    // Accepted designs solid; flagged ones, and the steps to them, dimmed.
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        const TChartSeries& series = r.series[s];
        const QPen pen(LineColor(s), 2);
        QColor dim = LineColor(s);
        dim.setAlpha(90);
        const auto flaggedAt = [&](std::size_t i) { return i < series.kinds.size() && series.kinds[i] == TPointKind::Flagged; };
        std::vector<double> solid(inside[s].size(), NAN), dimmed(inside[s].size(), NAN);
        for (std::size_t i = 0; i < inside[s].size(); ++i) {
            if (series.kinds[i] == TPointKind::Normal) solid[i] = inside[s][i];
            if (flaggedAt(i) || (i > 0 && flaggedAt(i - 1)) || flaggedAt(i + 1)) dimmed[i] = inside[s][i];
        }
        for (const auto& [y, linePen] : {std::pair(&dimmed, QPen(dim, 2)), std::pair(&solid, pen)}) {
            for (const std::vector<std::size_t>& run : ThinnedLine(x, *y, columns)) {
                auto* line = new QLineSeries;
                line->setPen(linePen);
                addPoints(line, run, *y, axes[series.unit].axis);
            }
        }
        legend.Add(Named(series.name, series.meaning, series.unit), TChartLegend::TSwatch::Line, pen);
    }

    // The markers: on each line where a value was replaced or out of range,
    // at the foot of the first line's axis where the calculation failed.
    const double markerSize = std::clamp(800.0 / std::max<std::size_t>(1, r.x.size()), 5.0, 10.0);
    const TUnitAxis* footAxis = r.series.empty() ? nullptr : &axes[r.series[0].unit];
    for (const TMarkStyle& style : kMarkStyles) {
        QColor fill = style.color;
        if (!style.filled) fill.setAlpha(50);
        const QPen pen(style.color, 1.5);
        const bool atFoot = style.mark == TPointMark::Faulted;
        bool shown = false;
        for (std::size_t s = 0; s < r.series.size() && !(atFoot && s > 0); ++s) {
            // At the foot, every point at the axis's low end.
            const std::vector<double> foot(atFoot ? r.x.size() : 0, footAxis ? footAxis->min : 0);
            const std::vector<double>& y = atFoot ? foot : inside[s];
            std::vector<std::size_t> marked;
            for (std::size_t i = 0; i < r.x.size(); ++i)
                if (r.marks[i] == style.mark && std::isfinite(y[i])) marked.push_back(i);
            if (marked.empty()) continue;
            QAbstractAxis* yAxis = atFoot ? footAxis->axis : axes[r.series[s].unit].axis;
            auto* dots = new QScatterSeries;
            dots->setMarkerShape(style.shape);
            dots->setMarkerSize(atFoot ? markerSize + 2 : markerSize);
            dots->setPen(pen);
            dots->setBrush(fill);
            // One marker per pixel; on a logarithmic axis the pixels are
            // shares of decades.
            const TUnitAxis& a = atFoot ? *footAxis : axes[r.series[s].unit];
            std::vector<double> rowValues(y);
            TPixelGrid rows{a.min, a.max, r.height};
            if (r.logY) {
                for (double& v : rowValues) v = v > 0 ? std::log10(v) : NAN;
                rows = {std::log10(a.min), std::log10(a.max), r.height};
            }
            addPoints(dots, ThinnedMarks(x, rowValues, marked, columns, rows), y, yAxis);
            shown = true;
        }
        if (shown)
            legend.Add(QString::fromLatin1(style.legend),
                       style.shape == QScatterSeries::MarkerShapeCircle ? TChartLegend::TSwatch::Circle
                                                                        : TChartLegend::TSwatch::Square,
                       pen, fill);
    }

    // Points beyond their axis: an arrow at the edge they lie beyond, in the
    // colour of their mark (the line's when the checks accepted them).
    bool arrows = false;
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        const TChartSeries& series = r.series[s];
        const TUnitAxis& a = axes[series.unit];
        for (const bool up : {true, false}) {
            const std::vector<double> edge(r.x.size(), up ? a.max : a.min);
            std::map<TPointMark, std::vector<std::size_t>> byMark;
            for (std::size_t i = 0; i < r.x.size(); ++i) {
                if (series.kinds[i] == TPointKind::Far && up == (series.y[i] > a.max))
                    byMark[r.marks[i]].push_back(i);
            }
            for (const auto& [mark, points] : byMark) {
                QColor colour = LineColor(s);
                for (const TMarkStyle& style : kMarkStyles)
                    if (style.mark == mark) colour = style.color;
                auto* dots = new QScatterSeries;
                dots->setLightMarker(ArrowImage(up, colour));
                dots->setMarkerSize(14);
                addPoints(dots, ThinnedMarks(x, edge, points, columns, TPixelGrid{}), edge, a.axis);
                arrows = true;
            }
        }
    }
    if (arrows)
        legend.Add(QStringLiteral("value beyond the axis (arrow at its edge)"), TChartLegend::TSwatch::Arrow,
                   QPen(QColor(90, 90, 90), 1), QColor(150, 150, 150));

    const qreal legendHeight = legend.Place(*chart, r.width, r.height);
    chart->setMargins(QMargins(10, 6, 10, 6 + static_cast<int>(legendHeight)));
    return chart;
}
