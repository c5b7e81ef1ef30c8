// The live chart's functions: one box swept, each plotted result's points
// sorted into kinds and its axis spanned by the core's rule for charts
// (chart_series.h), which the command line's charts draw by too.

#include <array>
#include <emscripten/emscripten.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chart_series.h"
#include "chart_sweep.h"
#include "page_session.h"

namespace {

// One row a point: the swept value, the two results, the marks
// (kSweepFlagged, kSweepFault) and each result's point kind.
constexpr std::size_t kRowSize = 6;

std::vector<double> rows;
std::vector<std::string> reasons;
std::array<TAxisPlan, 2> plans;

bool IsField(int i) { return i >= 0 && i < kFieldCount; }
bool IsBox(int i) { return i >= 0 && i < kInputBoxCount; }

TAxisPlan Plan(const std::vector<double>& values, std::span<const bool> flagged) {
    const std::span<const double> series(values);
    return PlanAxis(std::span(&series, 1), flagged);
}

}  // namespace

extern "C" {

// `count` designs with `box` from `from` to `to` (any order; the first point
// at `from`), `first` and `second` (-1: none) plotted; returns the rows.
EMSCRIPTEN_KEEPALIVE const double* mic_chart(int box, double from, double to, int count, int first, int second) {
    rows.clear();
    reasons.clear();
    plans = {};
    if (!IsBox(box) || !IsField(first) || count < 1 || count > 100000) return rows.data();
    const std::optional<TField> other = IsField(second) ? std::optional(static_cast<TField>(second)) : std::nullopt;
    const std::vector<TSweepPoint> points =
        SweepBox(PageSession(), static_cast<TField>(box), from, to, count, static_cast<TField>(first), other);
    std::vector<double> firsts, seconds;
    const std::unique_ptr<bool[]> flagged(new bool[points.size()]());
    for (std::size_t i = 0; i < points.size(); ++i) {
        firsts.push_back(points[i].first);
        seconds.push_back(points[i].second);
        flagged[i] = (points[i].marks & kSweepFlagged) != 0;
        reasons.push_back(points[i].why);
    }
    const std::span<const bool> marked(flagged.get(), points.size());
    plans[0] = Plan(firsts, marked);
    plans[1] = Plan(seconds, marked);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TSweepPoint& p = points[i];
        rows.insert(rows.end(), {p.x, p.first, p.second, static_cast<double>(p.marks),
                                 static_cast<double>(plans[0].kinds[0][i]), static_cast<double>(plans[1].kinds[0][i])});
    }
    return rows.data();
}

EMSCRIPTEN_KEEPALIVE int mic_chart_rows() { return static_cast<int>(rows.size() / kRowSize); }

// The last chart's axis of result 0 or 1: its low (end 0) or high end, and
// whether its values differ by rounding only (drawn flat amid the axis).
EMSCRIPTEN_KEEPALIVE double mic_chart_span(int series, int end) {
    if (series < 0 || series > 1) return 0;
    return end == 0 ? plans[series].span.low : plans[series].span.high;
}
EMSCRIPTEN_KEEPALIVE int mic_chart_flat(int series) { return series >= 0 && series <= 1 && plans[series].flat; }

// Why the last chart's design `row` was replaced or flagged; empty when it was not.
EMSCRIPTEN_KEEPALIVE const char* mic_chart_why(int row) {
    return row >= 0 && static_cast<std::size_t>(row) < reasons.size() ? reasons[row].c_str() : "";
}

// The decimals a box shows, so that the sweep's range steps as the box does.
EMSCRIPTEN_KEEPALIVE int mic_box_decimals(int box) {
    return IsBox(box) ? Decimals(Facts(static_cast<TField>(box)).pattern) : 0;
}

}  // extern "C"
