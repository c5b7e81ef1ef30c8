#pragma once

#include <cstdint>
#include <span>

#include "design_run.h"
#include "sweep_point.h"
#include "sweep_range.h"

struct TSweepTotals {
    std::int64_t points = 0;
    std::int64_t faults = 0;  // points whose design raised an error box
};

// Runs every point of one range, or of a grid of two (the first range
// outer, the second inner): each point a fresh design with the fixed texts
// and the swept values typed, handed to the sink. Reuses one run, so a point
// costs no allocation beyond what the design itself needs. Stops after the
// point at which the sink's output failed.
TSweepTotals RunSweep(TDesignRun& run, const TBoxTexts& fixed, std::span<const TSweepRange> ranges,
                      TPointSink& sink);
