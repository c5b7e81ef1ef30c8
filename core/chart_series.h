#pragma once

// How a chart shows the fields plotted on one axis over a sweep: each
// point's kind and the axis's span. The command line's chart and the page's
// both draw by it, so that one sweep looks the same in either.

#include <optional>
#include <span>
#include <string>
#include <vector>

enum class TPointKind : unsigned char {
    Normal,   // on the line
    Flagged,  // on the line, dimmed: the checks replaced or flagged a value of its design
    Far,      // beyond the axis: an arrow at the edge it lies beyond; the line breaks there
    Missing,  // no value (the pass failed, or zero or less on a log axis): a gap
};

enum class TAxisScale { Linear, Log };

struct TAxisSpan {
    double low = 0, high = 1;
};

struct TAxisPlan {
    std::vector<std::vector<TPointKind>> kinds;  // for each series, one per point
    TAxisSpan span;     // what the axis must show, before any room a front end adds
    bool flat = false;  // the values differ by rounding only: one flat line amid its axis
};

// The fields drawn on one axis. `flagged` holds, for each point, whether the
// checks replaced or flagged a value of that point's design. Without `fixed`
// the axis spans the series' own values but for far outliers; with it, the
// points beyond that span are far.
TAxisPlan PlanAxis(std::span<const std::span<const double>> series, std::span<const bool> flagged,
                   TAxisScale scale = TAxisScale::Linear, std::optional<TAxisSpan> fixed = std::nullopt);

// A span narrower than the rounding of its values (0.5 to 0.50000000000001)
// widened around its middle to one a chart can draw and label; others as
// they are.
TAxisSpan DrawableSpan(TAxisSpan span, TAxisScale scale = TAxisScale::Linear);

// Why a point's design was replaced or flagged, for its tool tip: the lines
// its pass wrote into the message window, one a line, the prompt left out.
std::string PointReasons(std::span<const std::string> messageLines);
