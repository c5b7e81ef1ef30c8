/*
 * Runs the design once for each point of one range, or of a grid of two, and hands every result to
 * the sink straight away, so no results pile up here. The first range changes slowest. At least
 * one range is needed, and two are the most it can take.
 */
#include "sweep.h"

#include <array>

#include "out_buffer.h"

namespace {

// The value of one range at one index, and its text for the box.
class TSweptText {
public:
    // The digits live in this object and the next Set overwrites them, so each range has an object
    // of its own.
    void Set(const TSweepRange& range, std::int64_t index, TSweptValue& swept) {
        const double value = range.ValueAt(index);
        swept = {range.Box(), value, std::string_view(digits_, ShortestText(value, digits_))};
    }

private:
    char digits_[32];
};

}  // namespace

TSweepTotals RunSweep(TDesignRun& run, const TBoxTexts& fixed, std::span<const TSweepRange> ranges,
                      TPointSink& sink) {
    std::array<TSweptText, 2> texts;
    std::array<TSweptValue, 2> swept{};
    TBoxTexts typed = fixed;
    const std::int64_t outer = ranges[0].Count();
    const std::int64_t inner = ranges.size() > 1 ? ranges[1].Count() : 1;

    TSweepTotals totals;
    for (std::int64_t i = 0; i < outer; ++i) {
        texts[0].Set(ranges[0], i, swept[0]);
        typed[static_cast<int>(swept[0].box)] = swept[0].text;
        for (std::int64_t j = 0; j < inner; ++j) {
            if (sink.Failed()) return totals;  // the points before could not be written
            if (ranges.size() > 1) {
                texts[1].Set(ranges[1], j, swept[1]);
                typed[static_cast<int>(swept[1].box)] = swept[1].text;
            }
            run.Run(typed);
            sink.Point(run, std::span(swept.data(), ranges.size()));
            ++totals.points;
            // A point with a fault has still gone to the sink and counts in both totals.
            if (!run.Fault().empty()) ++totals.faults;
        }
    }
    return totals;
}
