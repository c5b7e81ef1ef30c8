#pragma once

#include <span>
#include <string_view>

#include "design_view.h"

class TDesignRun;

// One swept box at one point of a sweep: the value and the text typed for it.
struct TSweptValue {
    TField box;
    double value;
    std::string_view text;
};

// Where a sweep hands each point's design: an output writer or the chart.
class TPointSink {
public:
    virtual ~TPointSink() = default;
    virtual void Point(const TDesignRun& run, std::span<const TSweptValue> swept) = 0;
    // Whether the sink's output has failed: the sweep then stops, since no
    // further point could be written.
    virtual bool Failed() const { return false; }
};
