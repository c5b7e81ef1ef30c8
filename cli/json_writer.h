#pragma once

#include <span>

#include "design_run.h"
#include "out_buffer.h"
#include "sweep_point.h"

// One design as one line of JSON:
//   {"format_version":1,                         (1 until a key changes meaning or goes)
//    "sweep":{"u_in":6.5},                       (only in a sweep)
//    "fields":{"u_in":{"kind":"box","symbol":"V_in","meaning":"supply voltage",
//                      "text":"6.50","value":6.5,"unit":"V","state":"normal",
//                      "typed":"6.5"}, ...},
//    "messages":["..."],"error":null}
// "kind" is "box" or "result"; "text" is the text as shown; "value" the full
// double (both null for a result the failed pass did not reach); "state" one
// of "normal", "out of range", "replaced", "flagged", "not computed", "stale"
// (then "note" says from what: "from V_in as typed, 5.00 V; the next pass
// uses 10.42 V");
// "typed", for a box only, the text given (null for a box left alone);
// "messages" the lines without the window's prompt line; "error" the error
// box's text with its gloss, or null.
// With parts, the design aids follow as "parts" (parts_writer.h).
class TJsonWriter : public TPointSink {
public:
    // `given`: the boxes' texts as the user wrote them.
    explicit TJsonWriter(TOutBuffer& out, bool parts = false, const TBoxTexts& given = {})
        : out_(out), given_(given), parts_(parts) {}
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override;
    bool Failed() const override { return out_.Failed(); }

private:
    void PutField(const TDesignRun& run, TField field, std::span<const TSweptValue> swept);

    TOutBuffer& out_;
    TBoxTexts given_;
    bool parts_;
    TNumberMemo<kFieldCount> values_;
};
