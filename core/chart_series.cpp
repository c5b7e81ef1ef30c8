#include "chart_series.h"

#include <algorithm>
#include <cmath>

#include "messages.h"

namespace {

// Values closer than this share of their size differ by rounding only.
constexpr double kRounding = 1e-9;
// A point is far when it lies more than this many times the spread of the
// middle four fifths of the values beyond them: one replaced value of
// 45,000 kHz among values below 1,000 would flatten the curve, while the
// steep end of a 1/x curve stays on it.
constexpr double kFarSpreads = 3;

bool Shown(double value, TAxisScale scale) {
    return std::isfinite(value) && (scale == TAxisScale::Linear || value > 0);
}

// On a log axis spans are measured in decades.
double Scaled(double value, TAxisScale scale) { return scale == TAxisScale::Log ? std::log10(value) : value; }
double Unscaled(double value, TAxisScale scale) { return scale == TAxisScale::Log ? std::pow(10.0, value) : value; }

// The scaled span too narrow to draw, or its middle when it is.
std::optional<double> RoundingOnly(double low, double high, TAxisScale scale) {
    const double size = scale == TAxisScale::Log ? 1 : std::max(std::abs(low), std::abs(high));
    if (high - low > kRounding * size) return std::nullopt;
    return low / 2 + high / 2;
}

TAxisSpan WidenedAround(double middle, TAxisScale scale) {
    // A tenth of the value either side; a decade on a log axis; 1 about zero.
    const double half = scale == TAxisScale::Log ? 1 : middle == 0 ? 1 : std::abs(middle) * 0.1;
    return {Unscaled(middle - half, scale), Unscaled(middle + half, scale)};
}

}  // namespace

TAxisSpan DrawableSpan(TAxisSpan span, TAxisScale scale) {
    if (!Shown(span.low, scale) || !Shown(span.high, scale) || span.low > span.high) return span;
    const auto middle = RoundingOnly(Scaled(span.low, scale), Scaled(span.high, scale), scale);
    return middle ? WidenedAround(*middle, scale) : span;
}

TAxisPlan PlanAxis(std::span<const std::span<const double>> series, std::span<const bool> flagged,
                   TAxisScale scale, std::optional<TAxisSpan> fixed) {
    TAxisPlan plan;
    std::vector<double> shown;
    for (const std::span<const double> values : series)
        for (const double v : values)
            if (Shown(v, scale)) shown.push_back(Scaled(v, scale));

    // The fence beyond which a point is far.
    double fenceLow = -INFINITY, fenceHigh = INFINITY;
    if (fixed) {
        const TAxisSpan drawable = DrawableSpan(*fixed, scale);
        fenceLow = Scaled(drawable.low, scale), fenceHigh = Scaled(drawable.high, scale);
    } else if (!shown.empty()) {
        std::sort(shown.begin(), shown.end());
        const auto share = [&](double p) {
            return shown[static_cast<std::size_t>(std::lround(p * static_cast<double>(shown.size() - 1)))];
        };
        const double low = share(0.1), high = share(0.9);
        const double reach = kFarSpreads * (high - low);
        if (std::isfinite(reach)) fenceLow = low - reach, fenceHigh = high + reach;
    }

    double low = INFINITY, high = -INFINITY;
    for (const std::span<const double> values : series) {
        std::vector<TPointKind>& kinds = plan.kinds.emplace_back(values.size(), TPointKind::Missing);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!Shown(values[i], scale)) continue;
            const double t = Scaled(values[i], scale);
            if (t < fenceLow || t > fenceHigh) {
                kinds[i] = TPointKind::Far;
                continue;
            }
            kinds[i] = i < flagged.size() && flagged[i] ? TPointKind::Flagged : TPointKind::Normal;
            low = std::min(low, t), high = std::max(high, t);
        }
    }

    if (fixed) {
        plan.span = DrawableSpan(*fixed, scale);
        plan.flat = plan.span.low != fixed->low || plan.span.high != fixed->high;
    } else if (!(low <= high)) {
        plan.span = {Unscaled(0, scale), Unscaled(1, scale)};  // nothing to show
    } else if (const auto middle = RoundingOnly(low, high, scale)) {
        plan.span = WidenedAround(*middle, scale);
        plan.flat = true;
    } else {
        plan.span = {Unscaled(low, scale), Unscaled(high, scale)};
    }
    return plan;
}

std::string PointReasons(std::span<const std::string> messageLines) {
    std::string reasons;
    for (const std::string& line : messageLines) {
        if (line == msg::Prompt) continue;
        if (!reasons.empty()) reasons += '\n';
        reasons += line;
    }
    return reasons;
}
