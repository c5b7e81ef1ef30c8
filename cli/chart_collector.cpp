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
                                 const std::vector<TField>& plot, const TBoxTexts& typed)
    : request_(request), plot_(plot) {
    const TFieldFacts& x = Facts(swept);
    request_.xName = Text(x.symbol);
    request_.xMeaning = Text(x.meaning);
    request_.xUnit = Text(x.unit);
    for (const TField field : plot) {
        const TFieldFacts& facts = Facts(field);
        request_.series.push_back({Text(facts.symbol), Text(facts.meaning), Text(facts.unit), {}});
    }
    // Every box the curve depends on, the start-up values included.
    for (int i = 0; i < kInputBoxCount; ++i) {
        const auto box = static_cast<TField>(i);
        if (box == swept) continue;
        const TFieldFacts& facts = Facts(box);
        request_.subtitle += request_.subtitle.empty() ? "with " : ", ";
        request_.subtitle += Text(facts.symbol) + " ";
        if (typed[i]) {
            request_.subtitle += Text(*typed[i]) + " " + Text(facts.unit);
        } else {
            request_.subtitle += FieldText(box, Value(TDesignState{}, box)) + " " + Text(facts.unit) + " (start-up)";
        }
    }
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
