#pragma once

#include <vector>

#include "chart_request.h"
#include "cli_options.h"
#include "design_run.h"
#include "sweep_point.h"

// A chart request as the options ask for it: the file, its size, the y axis
// (a fixed range, a logarithmic scale); the points are the caller's.
TChartRequest ChartRequestOf(const TCliOptions& options);

// Once every point of a request is in: how each is drawn and each axis's
// span, by the core's rule for charts; the series of one unit share an axis.
// Every chart the module draws is planned so: a sweep, a simulation's
// waveform, a histogram.
void PlanChartAxes(TChartRequest& request);

// Gathers a one-box sweep into a chart request: the swept value, the plotted
// fields' values and what the checks did at each point, and a subtitle with
// the value of every other box (`typed`: the texts typed, in the boxes' units).
class TChartCollector : public TPointSink {
public:
    TChartCollector(TChartRequest& request, TField swept, const std::vector<TField>& plot,
                    const TBoxTexts& typed);
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override;
private:
    TChartRequest& request_;
    std::vector<TField> plot_;
};
