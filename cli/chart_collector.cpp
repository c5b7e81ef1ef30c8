#include "chart_collector.h"

#include <limits>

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
        if (state == TFieldState::OutOfRange) mark = TPointMark::OutOfRange;
    }
    return mark;
}

}  // namespace

TChartCollector::TChartCollector(TChartRequest& request, TField swept,
                                 const std::vector<TField>& plot, const TBoxTexts& fixed)
    : request_(request), plot_(plot) {
    const TFieldFacts& x = Facts(swept);
    request_.xName = Text(x.name);
    request_.xMeaning = Text(x.meaning);
    request_.xUnit = Text(x.unit);
    for (const TField field : plot) {
        const TFieldFacts& facts = Facts(field);
        request_.series.push_back({Text(facts.name), Text(facts.meaning), Text(facts.unit), {}});
    }
    for (int i = 0; i < kInputBoxCount; ++i) {
        if (!fixed[i]) continue;
        request_.subtitle += request_.subtitle.empty() ? "with " : ", ";
        const TFieldFacts& facts = Facts(static_cast<TField>(i));
        request_.subtitle += Text(facts.name) + " " + Text(*fixed[i]) + " " + Text(facts.unit);
    }
    if (request_.subtitle.empty()) request_.subtitle = "other boxes at their start-up values";
}

void TChartCollector::Point(const TDesignRun& run, std::span<const TSweptValue> swept) {
    request_.x.push_back(swept[0].value);
    const TPointMark mark = MarkOf(run);
    request_.marks.push_back(mark);
    for (std::size_t i = 0; i < plot_.size(); ++i) {
        const bool known = run.Computed(plot_[i]);
        request_.series[i].y.push_back(known ? run.Value(plot_[i])
                                             : std::numeric_limits<double>::quiet_NaN());
    }
}
