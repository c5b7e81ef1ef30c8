#include "chart_sweep.h"

#include <cmath>
#include <limits>

#include "chart_series.h"
#include "fields.h"

namespace {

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
    // One trial design, set back to the session's before each point.
    TDesignSession trial(session.View().DecimalSeparator());
    for (int i = 0; i < count; ++i) {
        const double x = SweptValue(from, to, i, count);
        TSweepPoint point{x, kNone, kNone, 0, {}};
        const std::string text = FieldText(box, x, session.View().DecimalSeparator());
        if (trial.Try(session, box, text).empty()) {
            point.first = Value(trial.State(), first);
            if (second) point.second = Value(trial.State(), *second);
            if (trial.ChecksObjected()) {
                point.marks |= kSweepFlagged;
                point.why = PointReasons(trial.View().Messages());
            }
        } else {
            point.marks |= kSweepFault;
        }
        points.push_back(point);
    }
    return points;
}
