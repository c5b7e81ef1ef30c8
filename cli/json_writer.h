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
class TJsonWriter : public TPointSink {
public:
    explicit TJsonWriter(TOutBuffer& out) : out_(out) {}
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override;
    bool Failed() const override { return out_.Failed(); }

private:
    void PutField(const TDesignRun& run, TField field);

    TOutBuffer& out_;
    TNumberMemo<kFieldCount> values_;
};
