/*
 * Turns the runs of a sweep into the plain data of a chart. ChartRequestOf copies the options, the
 * collector's constructor names the x axis and opens one series per plotted field, and each call
 * of Point then adds one x, one mark and one y per series, so these lists stay equally long.
 * PlanChartAxes must come last: it reads all values and marks, and a point added later would have
 * no kind.
 */
#include "chart_collector.h"

#include <limits>
#include <memory>
#include <optional>

namespace {

std::string Text(std::string_view view) { return std::string(view); }

// A replaced or flagged value outweighs one out of range: it is what the
// design then uses, or what the checks warn of.
TPointMark MarkOf(const TDesignRun& run) {
    if (!run.Fault().empty()) return TPointMark::Faulted;
    TPointMark mark = TPointMark::None;
    for (int i = 0; i < kFieldCount; ++i) {
        const TFieldState state = run.State(static_cast<TField>(i));
        if (state == TFieldState::Replaced || state == TFieldState::Flagged) return TPointMark::Replaced;
        // Remembered, not returned: a later field may still be replaced or flagged, and that
        // outweighs this.
        if (state == TFieldState::OutOfRange) mark = TPointMark::OutOfRange;
    }
    return mark;
}

}  // namespace

// The request is held by reference and must outlive the collector, while the plot list is copied.
// Point finds a field's series by its place in that list, so the request must come in with no
// series of its own.
TChartCollector::TChartCollector(TChartRequest& request, TField swept,
                                 const std::vector<TField>& plot, const TBoxTexts& typed)
    : request_(request), plot_(plot) {
    const TFieldFacts& x = Facts(swept);
    request_.xName = Text(x.symbol);
    request_.xMeaning = Text(x.meaning);
    request_.xUnit = Text(x.unit);
    for (const TField field : plot) {
        const TFieldFacts& facts = Facts(field);
        TChartSeries& series = request_.series.emplace_back();
        series.name = Text(facts.symbol);
        series.meaning = Text(facts.meaning);
        series.unit = Text(facts.unit);
    }
    // Every box the curve depends on, the start-up values included.
    for (int i = 0; i < kInputBoxCount; ++i) {
        // The cast and typed[i] both rest on the input boxes being the first values of TField.
        const auto box = static_cast<TField>(i);
        if (box == swept) continue;
        const TFieldFacts& facts = Facts(box);
        request_.subtitle += request_.subtitle.empty() ? "with " : ", ";
        request_.subtitle += Text(facts.symbol) + " ";
        if (typed[i]) {
            request_.subtitle += Text(*typed[i]) + " " + Text(facts.unit);
        } else {
            // A box left untyped shows what a fresh TDesignState holds.
            request_.subtitle += FieldText(box, Value(TDesignState{}, box)) + " " + Text(facts.unit) + " (start-up)";
        }
    }
}

void TChartCollector::Point(const TDesignRun& run, std::span<const TSweptValue> swept) {
    request_.x.push_back(swept[0].value);
    const TPointMark mark = MarkOf(run);
    request_.marks.push_back(mark);
    for (std::size_t i = 0; i < plot_.size(); ++i) {
        // A value that was not computed still takes a place, as NaN, so that index i means the
        // same point in every list.
        const bool known = run.Computed(plot_[i]);
        request_.series[i].y.push_back(known ? run.Value(plot_[i])
                                             : std::numeric_limits<double>::quiet_NaN());
    }
}

TChartRequest ChartRequestOf(const TCliOptions& options) {
    TChartRequest request;
    request.path = options.chart;
    request.width = options.width;
    request.height = options.height;
    request.logY = options.logY;
    if (options.yRange) {
        request.fixedY = true;
        request.yMin = options.yRange->first;
        request.yMax = options.yRange->second;
    }
    return request;
}

void PlanChartAxes(TChartRequest& r) {
    // A plain array, because std::vector<bool> packs its bits and cannot be viewed as a span of
    // bool; the trailing () clears it.
    const std::unique_ptr<bool[]> flagged(new bool[r.x.size()]());
    for (std::size_t i = 0; i < r.x.size(); ++i) flagged[i] = r.marks[i] != TPointMark::None;
    const TAxisScale scale = r.logY ? TAxisScale::Log : TAxisScale::Linear;
    std::vector<bool> planned(r.series.size(), false);
    for (std::size_t s = 0; s < r.series.size(); ++s) {
        // Units kHz, %, kHz make two axes: the first pass takes series 0 and 2, the second series
        // 1, and series 2 is then skipped.
        if (planned[s]) continue;
        std::vector<std::size_t> members;
        std::vector<std::span<const double>> values;
        for (std::size_t t = s; t < r.series.size(); ++t) {
            if (r.series[t].unit != r.series[s].unit) continue;
            members.push_back(t);
            values.push_back(r.series[t].y);
            planned[t] = true;
        }
        // The user's range holds the first axis, the one of the first series.
        const std::optional<TAxisSpan> fixed =
            s == 0 && r.fixedY ? std::optional(TAxisSpan{r.yMin, r.yMax}) : std::nullopt;
        TAxisPlan plan = PlanAxis(values, std::span<const bool>(flagged.get(), r.x.size()), scale, fixed);
        for (std::size_t k = 0; k < members.size(); ++k) {
            TChartSeries& series = r.series[members[k]];
            // The plan lists its kinds in the order of `values`, which is that of `members`; each
            // list is used once and can be moved.
            series.kinds = std::move(plan.kinds[k]);
            series.span = plan.span;
            series.flat = plan.flat;
        }
        // The plan may have widened the range, so the request takes over the span its first series
        // got.
        if (fixed) r.yMin = plan.span.low, r.yMax = plan.span.high;
    }
}
