#include "chart_sweep.h"

#include <cmath>
#include <limits>

#include "box_events.h"
#include "box_rules.h"
#include "chart_series.h"
#include "fp_error.h"

namespace {

bool AnyFieldMarked(const TStandaloneView& view) {
    for (int i = 0; i < kFieldCount; ++i)
        if (StateOf(view.Color(static_cast<TField>(i))) != TFieldState::Normal) return true;
    return false;
}

// The i-th of count values from `from` to `to`, the last exactly `to`. A
// span beyond the largest double (from -1e308 to 1e308) is crossed as a
// weighted mean of its ends, which stays within them.
double SweptValue(double from, double to, int i, int count) {
    if (i + 1 == count) return to;
    const double step = (to - from) / (count - 1);
    if (std::isfinite(step)) return from + step * i;
    const double share = static_cast<double>(i) / (count - 1);
    return from * (1 - share) + to * share;
}

}  // namespace

std::vector<TSweepPoint> SweepBox(const TDesignSession& session, TField box, double from, double to,
                                  int count, TField first, std::optional<TField> second) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    std::vector<TSweepPoint> points;
    if (count < 1) return points;
    points.reserve(static_cast<std::size_t>(count));
    // One trial design, set back to the session's before each point: its
    // strings keep their room from point to point.
    TDesignState state;
    TStandaloneView view(session.View().DecimalSeparator());
    for (int i = 0; i < count; ++i) {
        const double x = SweptValue(from, to, i, count);
        state = session.State();
        view.ShowAs(session.View());
        TSweepPoint point{x, kNone, kNone, 0, {}};
        try {
            const std::string text = FieldText(box, x, view.DecimalSeparator());
            WriteField(state, view, box, text);  // typed over the whole text
            BoxExit(state, view, box, text);
            point.first = Value(state, first);
            if (second) point.second = Value(state, *second);
            if (AnyFieldMarked(view)) {
                point.marks |= kSweepFlagged;
                point.why = PointReasons(view.Messages());
            }
        } catch (const EFloatingPointError&) {
            point.marks |= kSweepFault;
        }
        points.push_back(point);
    }
    return points;
}
