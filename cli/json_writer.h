#pragma once

#include <span>

#include "design_run.h"
#include "out_buffer.h"
#include "sweep_point.h"

// One design as one line of JSON:
//   {"sweep":{"u_in":6.5},                       (only in a sweep)
//    "fields":{"u_in":{"kind":"box","symbol":"V_in","meaning":"supply voltage",
//                      "text":"6.50","value":6.5,"unit":"V","state":"normal"}, ...},
//    "messages":["..."],"error":null}
// "kind" is "box" or "result"; "text" is the text as shown; "value" the full
// double (null for a result when the pass faulted); "state" one of "normal",
// "out of range", "replaced"; "error" the error box's text or null.
// With parts, the design aids follow as "parts" (parts_writer.h).
class TJsonWriter : public TPointSink {
public:
    explicit TJsonWriter(TOutBuffer& out, bool parts = false) : out_(out), parts_(parts) {}
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override;
    bool Failed() const override { return out_.Failed(); }

private:
    void PutField(const TDesignRun& run, TField field);

    TOutBuffer& out_;
    bool parts_;
    TNumberMemo<kFieldCount> values_;
};

// Appends the text as a JSON string, quoted and escaped.
void PutJsonString(TOutBuffer& out, std::string_view text);
