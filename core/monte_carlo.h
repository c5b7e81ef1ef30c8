#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "random_stream.h"
#include "tolerance.h"

// Monte Carlo over the tolerance box: designs drawn inside the spreads by the
// core's own generator, each typed as the window computes it, and the share
// that meets the user's limits. One seed draws the same designs, bit for bit,
// natively and in WebAssembly.

enum class TDistribution {
    Uniform,  // flat over each spread
    Normal,   // centred on the spread, half of it 3 sigma, cut off at its ends
};

// A figure the yield asks to lie within [low, high].
struct TYieldLimit {
    int figure = 0;
    double low = 0;
    double high = 0;
};

// The chip's switching band, 20 kHz to 1 MHz: the frequency's limit unless
// the user gives another.
TYieldLimit FrequencyBand();
// ± percent around the nominal design's figure; for the actual LED current,
// around the wanted current (I_led).
TYieldLimit LimitByPercent(int figure, double percent, const TWorstCase& worstCase);

struct TMonteCarloRequest {
    long long count = 0;
    std::uint64_t seed = 1;
    TDistribution distribution = TDistribution::Uniform;
    std::vector<TYieldLimit> limits;
};

// Why a design fails the yield: its pass failed, a check objected, or one of
// the limits (in the request's order) was missed.
enum TFailReason : unsigned {
    kFailArithmetic = 1u << 0,
    kFailChecks = 1u << 1,
    kFailFirstLimit = 1u << 2,  // limit i is kFailFirstLimit << i
};
constexpr int kMaxYieldLimits = 24;

struct TFigureStatistics {
    long long count = 0;  // designs that computed it
    double mean = 0;
    double sigma = 0;
    double min = 0;
    double max = 0;
    // 1, 5, 50, 95, 99 % points, read from the histogram within one bin.
    std::array<double, 5> percentiles{};
    double histogramLow = 0;
    double histogramHigh = 0;
    std::vector<long long> histogram;  // equal bins from low to high; ends take what lies beyond
};
inline constexpr std::array<double, 5> kPercentilePoints{1, 5, 50, 95, 99};

struct TFailedDesign {
    long long index = 0;  // 0 for the first design drawn
    TDesignPoint at{};
    unsigned reasons = 0;
};

struct TMonteCarloResult {
    long long count = 0;   // designs drawn so far
    long long passed = 0;  // designs that met every limit
    long long arithmetic = 0;
    long long checks = 0;
    std::vector<long long> outsideLimit;  // per limit
    std::array<TFigureStatistics, kFigureCount> figures{};
    std::vector<TFailedDesign> firstFailures;  // up to kKeptFailures, in order drawn
    std::uint64_t hash = 0;  // of every drawn value and computed figure, for same-bits checks

    double Yield() const { return count ? static_cast<double>(passed) / static_cast<double>(count) : 0; }
};
constexpr int kKeptFailures = 20;
constexpr int kHistogramBins = 256;

// A run in steps, so that a page's worker can report progress and stop.
class TMonteCarloRun {
public:
    // The worst case sets each figure's histogram range.
    TMonteCarloRun(const TWorstCase& worstCase, TMonteCarloRequest request);

    // Draws and types up to `designs` more; returns how many are drawn in all.
    long long Run(long long designs);
    bool Finished() const { return done_ >= request_.count; }
    long long Done() const { return done_; }
    long long PassesRun() const { return designer_.PassesRun(); }
    TMonteCarloResult Result() const;

private:
    struct TMoments {
        double mean = 0, m2 = 0, min = 0, max = 0;
        long long count = 0;
    };

    void Draw(TDesignPoint& at);
    void Record(const TDesignPoint& at, const TBoxDesign& design);

    TMonteCarloRequest request_;
    TTolerances tolerances_;
    TDesignPoint nominal_;
    std::vector<int> spread_;
    TRandomStream random_;
    TBoxDesigner designer_;
    long long done_ = 0;
    TMonteCarloResult result_;
    std::array<TMoments, kFigureCount> moments_{};
};

TMonteCarloResult RunMonteCarlo(const TWorstCase& worstCase, const TMonteCarloRequest& request);
