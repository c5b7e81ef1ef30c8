/*
 * Estimates by random sampling how a design's figures scatter and how many designs pass. The
 * constructor prepares limits, histogram ranges and the list of quantities that vary; Run then
 * alternates Draw, which picks a point, and Record, which folds the computed design into running
 * sums, so single designs need not be kept. Result derives sigma and percentiles from those sums
 * on a copy, and can be called between steps. Draw and Record feed one hash, so the order of their
 * operations is part of the result.
 */
#include "monte_carlo.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Figures are numbered from 0 after the input boxes, hence the subtraction.
constexpr int kFrequencyFigure = static_cast<int>(TField::f_mic3201) - kInputBoxCount;
constexpr int kActualCurrentFigure = static_cast<int>(TField::i_led_real) - kInputBoxCount;

std::uint64_t Bits(double x) {
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// FNV-1a over the value's eight bytes.
void Mix(std::uint64_t& hash, double x) {
    // Shifting takes the lowest byte first whatever the machine's byte order, so the hash agrees
    // across platforms.
    const std::uint64_t bits = Bits(x);
    for (int i = 0; i < 8; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
}

}  // namespace

TYieldLimit FrequencyBand() { return {kFrequencyFigure, 20, 1000}; }

TYieldLimit LimitByPercent(int figure, double percent, const TWorstCase& worstCase) {
    const double centre = figure == kActualCurrentFigure
                              ? worstCase.nominal[static_cast<int>(TQuantity::I_led)]
                              : worstCase.nominalDesign.figures[figure];
    // The absolute value keeps low below high for a negative centre. A centre of 0.35 with 5
    // percent gives 0.3325 to 0.3675.
    const double deviation = std::abs(centre) * percent / 100;
    return {figure, centre - deviation, centre + deviation};
}

// random_ is seeded from request_, not from the moved-from parameter; this relies on request_
// being declared first in the class.
TMonteCarloRun::TMonteCarloRun(const TWorstCase& worstCase, TMonteCarloRequest request)
    : request_(std::move(request)),
      tolerances_(worstCase.tolerances),
      nominal_(worstCase.nominal),
      random_(request_.seed) {
    // Each limit needs its own bit in the reasons: 2 + 24 bits fit a 32-bit unsigned. Limits past
    // that are dropped.
    if (request_.limits.size() > kMaxYieldLimits) request_.limits.resize(kMaxYieldLimits);
    // Quantities without a real spread stay nominal and use up no random numbers.
    for (int i = 0; i < kQuantityCount; ++i)
        if (tolerances_[i] && tolerances_[i]->low < tolerances_[i]->high) spread_.push_back(i);
    result_.hash = 0xCBF29CE484222325ull;
    result_.outsideLimit.assign(request_.limits.size(), 0);
    for (int f = 0; f < kFigureCount; ++f) {
        TFigureStatistics& stats = result_.figures[f];
        const TFigureRange& range = worstCase.ranges[f];
        double low = range.computed ? range.min.value : 0, high = range.computed ? range.max.value : 1;
        // The margin also keeps the width above zero when a figure doesn't vary, since Record
        // divides by it. A range of 2 to 4 becomes 1.98 to 4.02.
        const double margin = high > low ? (high - low) / 100 : std::max(std::abs(low) / 1000, 1e-9);
        stats.histogramLow = low - margin;
        stats.histogramHigh = high + margin;
        stats.histogram.assign(kHistogramBins, 0);
    }
}

void TMonteCarloRun::Draw(TDesignPoint& at) {
    at = nominal_;
    for (int q : spread_) {
        const TSpread& s = *tolerances_[q];
        if (request_.distribution == TDistribution::Uniform) {
            at[q] = s.low + random_.Uniform() * (s.high - s.low);
        } else {
            double z;
            // Values beyond 3 sigma are drawn again, not clamped, so they don't pile up at the
            // ends. The number of draws taken from the stream therefore varies.
            do z = random_.Normal();
            while (z < -3 || z > 3);
            // For 90 to 110, sigma is 20 / 6 = 3.33 around 100, so z = 3 lands on 110.
            at[q] = (s.low + s.high) / 2 + z * ((s.high - s.low) / 6);
        }
        at[q] = std::clamp(at[q], s.low, s.high);  // a rounding past an end stays inside
        Mix(result_.hash, at[q]);
    }
}

void TMonteCarloRun::Record(const TDesignPoint& at, const TBoxDesign& design) {
    unsigned reasons = 0;
    if (!design.computed) reasons |= kFailArithmetic;
    if (design.objected) reasons |= kFailChecks;
    if (design.computed) {
        for (int f = 0; f < kFigureCount; ++f) {
            const double x = design.figures[f];
            Mix(result_.hash, x);
            TMoments& m = moments_[f];
            ++m.count;
            // Welford's update: m2 needs the distance to the old mean times that to the new one.
            // After 2 and 4 the mean is 3 and m2 is 2 * 1 = 2.
            const double delta = x - m.mean;
            m.mean += delta / static_cast<double>(m.count);
            m.m2 += delta * (x - m.mean);
            // The first value replaces the initial zero, which was never a sample.
            if (m.count == 1 || x < m.min) m.min = x;
            if (m.count == 1 || x > m.max) m.max = x;
            TFigureStatistics& stats = result_.figures[f];
            const double t = (x - stats.histogramLow) / (stats.histogramHigh - stats.histogramLow);
            const int bin = std::clamp(static_cast<int>(std::floor(t * kHistogramBins)), 0, kHistogramBins - 1);
            ++stats.histogram[bin];
        }
        for (std::size_t i = 0; i < request_.limits.size(); ++i) {
            const TYieldLimit& limit = request_.limits[i];
            const double x = design.figures[limit.figure];
            // Written as a negated inside test so that a NaN counts as a miss.
            if (!(x >= limit.low && x <= limit.high)) {
                reasons |= kFailFirstLimit << i;
                ++result_.outsideLimit[i];
            }
        }
    }
    // One design can raise several of these counters, so they may add up to more than the
    // failures.
    if (reasons & kFailArithmetic) ++result_.arithmetic;
    if (reasons & kFailChecks) ++result_.checks;
    if (reasons == 0) ++result_.passed;
    else if (result_.firstFailures.size() < kKeptFailures)
        result_.firstFailures.push_back({done_, at, reasons});
}

long long TMonteCarloRun::Run(long long designs) {
    // A negative step counts as zero, and the last step is cut to the requested count. Stream,
    // sums and done_ persist between calls, so the step size doesn't change the outcome.
    const long long end = std::min(request_.count, done_ + std::max(0LL, designs));
    TDesignPoint at;
    for (; done_ < end; ++done_) {
        Draw(at);
        Record(at, designer_.Design(at));
    }
    return done_;
}

TMonteCarloResult TMonteCarloRun::Result() const {
    TMonteCarloResult result = result_;
    result.count = done_;
    for (int f = 0; f < kFigureCount; ++f) {
        const TMoments& m = moments_[f];
        TFigureStatistics& stats = result.figures[f];
        stats.count = m.count;
        if (m.count == 0) continue;
        stats.mean = m.mean;
        // Divides by n - 1, the sample estimate; a single value has sigma 0.
        stats.sigma = m.count > 1 ? std::sqrt(m.m2 / static_cast<double>(m.count - 1)) : 0;
        stats.min = m.min;
        stats.max = m.max;
        // A percentile lies in the bin where the running count passes it;
        // within the bin it is taken as spread evenly, bounded by the values seen.
        const double width = (stats.histogramHigh - stats.histogramLow) / kHistogramBins;
        for (std::size_t p = 0; p < kPercentilePoints.size(); ++p) {
            // With 200 values the 5 % point has rank 10. If 8 lie below a bin that holds 4, it
            // sits (10 - 8) / 4 = half way into that bin.
            const double rank = kPercentilePoints[p] / 100 * static_cast<double>(m.count);
            long long below = 0;
            int bin = 0;
            while (bin < kHistogramBins - 1 && static_cast<double>(below + stats.histogram[bin]) < rank)
                below += stats.histogram[bin++];
            const double inBin = stats.histogram[bin] ? (rank - static_cast<double>(below)) /
                                                            static_cast<double>(stats.histogram[bin])
                                                      : 0;
            const double x = stats.histogramLow + (bin + inBin) * width;
            stats.percentiles[p] = std::clamp(x, m.min, m.max);
        }
    }
    return result;
}

TMonteCarloResult RunMonteCarlo(const TWorstCase& worstCase, const TMonteCarloRequest& request) {
    TMonteCarloRun run(worstCase, request);
    run.Run(request.count);
    return run.Result();
}
