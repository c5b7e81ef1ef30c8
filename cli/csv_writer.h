#pragma once

#include <span>

#include "design_run.h"
#include "out_buffer.h"
#include "sweep_point.h"

// One design per row. Columns: sweep_<box> for each swept box (the value
// typed), then for each of the sixteen fields <name> (the text as shown),
// <name>_value (the full double) and <name>_state, then messages (the lines
// joined by " | ") and error (the error box's text, empty when none). The
// decimal separator is the full stop; a result's value is empty when the
// pass faulted, because the pass then ended before it.
void WriteCsvHeader(TOutBuffer& out, std::span<const TField> swept);
void WriteCsvRow(TOutBuffer& out, const TDesignRun& run, std::span<const TSweptValue> swept);

// A sweep's rows: the header first, then one row per point.
class TCsvSink : public TPointSink {
public:
    TCsvSink(TOutBuffer& out, std::span<const TField> swept) : out_(out) { WriteCsvHeader(out, swept); }
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override {
        WriteCsvRow(out_, run, swept);
    }

private:
    TOutBuffer& out_;
};
