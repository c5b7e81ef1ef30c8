#pragma once

// One swept box: NAME=FROM:TO:STEP, read into the points the sweep visits.
//
// Each point is computed from its index, never by adding STEP again and
// again. When FROM, TO and STEP are plain decimals (at most 15 decimals, as
// most people write them) the points are counted and placed in exact decimal
// arithmetic: point i is the double nearest to FROM + i*STEP, and TO is the
// last point when it lies on the grid. Otherwise (very long or huge numbers)
// point i is FROM + i*STEP in double arithmetic, and TO counts as reached
// when the last point lies within 1e-9 STEP of it; that point is then TO
// itself. Either way no point lies beyond TO, even where TO - FROM or
// i*STEP would exceed the largest double.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "design_view.h"

inline constexpr std::int64_t kMaxSweepPoints = 1'000'000;

// Why a range text cannot be swept; the message names what is wrong.
class TRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSweepRange {
public:
    // Reads "NAME=FROM:TO:STEP"; NAME must be one of the six input boxes.
    static TSweepRange Parse(std::string_view text);

    TField Box() const { return box_; }
    std::int64_t Count() const { return count_; }
    double ValueAt(std::int64_t index) const;

private:
    TField box_ = TField::u_in;
    std::int64_t count_ = 0;
    // Exact decimal grid: (from + i*step) / scale, all integers below 2^53.
    bool decimal_ = false;
    std::int64_t fromUnits_ = 0, stepUnits_ = 0;
    double scale_ = 1;
    // Otherwise plain doubles.
    double from_ = 0, to_ = 0, step_ = 0;
};
