#pragma once

#include <span>

#include "design_run.h"
#include "out_buffer.h"
#include "sweep_point.h"

// One design per row. Columns: sweep_<box> for each swept box (the value
// typed), then for each of the sixteen fields <name> (the text as shown),
// <name>_value (the full double) and <name>_state, for a box also
// <name>_typed (the text given, empty for a box left alone), then messages
// (the lines joined by " | ", without the window's prompt line) and error
// (the error box's text and its gloss, empty when none). The decimal
// separator is the full stop; a result the failed pass did not reach has
// neither text nor value.
// The design aids' columns after error (parts_writer.h): the part stress,
// and for one design the standard values too.
enum class TCsvParts { None, Stress, WithStandardValues };

class TCsvWriter : public TPointSink {
public:
    // Writes the header. `given`: the boxes' texts as the user wrote them.
    TCsvWriter(TOutBuffer& out, std::span<const TField> swept, TCsvParts parts = TCsvParts::None,
               const TBoxTexts& given = {});
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override;
    bool Failed() const override { return out_.Failed(); }

private:
    std::optional<std::string_view> TypedText(TField box, std::span<const TSweptValue> swept) const;

    TOutBuffer& out_;
    TBoxTexts given_;
    TCsvParts parts_;
    TNumberMemo<kFieldCount> values_;
};
