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
// The design aids' columns after error (parts_writer.h): the part stress,
// and for one design the standard values too.
enum class TCsvParts { None, Stress, WithStandardValues };

class TCsvWriter : public TPointSink {
public:
    // Writes the header.
    TCsvWriter(TOutBuffer& out, std::span<const TField> swept, TCsvParts parts = TCsvParts::None);
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override;
    bool Failed() const override { return out_.Failed(); }

private:
    TOutBuffer& out_;
    TCsvParts parts_;
    TNumberMemo<kFieldCount> values_;
};

// One cell, quoted when it holds a comma, a quote or a line break.
void PutCsvCell(TOutBuffer& out, std::string_view text);
