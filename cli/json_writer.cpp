/*
 * Writes each design as one JSON object on a line of its own. Point writes the frame and calls
 * PutField for each field, which puts the changing texts and numbers between pieces that are the
 * same for every design. The braces, commas and keys are written by hand, so the order of the
 * calls is the syntax: a piece moved or left out breaks the whole line.
 */
#include "json_writer.h"

#include <array>
#include <cmath>
#include <string>

#include "out_cells.h"
#include "parts_writer.h"
#include "recalculate.h"

namespace {

void PutString(TOutBuffer& out, std::string_view text) { PutJsonString(out, text); }

// The parts of a field's object that never change, written once:
//   "u_in":{"kind":"box","symbol":"V_in","meaning":"supply voltage","text":
// and
//   ,"unit":"V","state":
struct TFixedParts {
    std::string head, unit;
};

// One buffer serves for all pieces and is cleared before each. A head stops after the text key and
// a unit piece after the state key, so PutField must put a value straight after either.
std::array<TFixedParts, kFieldCount> MakeFixedParts() {
    std::array<TFixedParts, kFieldCount> parts;
    TOutBuffer out;
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const TFieldFacts& facts = Facts(field);
        out.Clear();
        PutString(out, facts.name);
        out.Put(IsInputBox(field) ? ":{\"kind\":\"box\",\"symbol\":" : ":{\"kind\":\"result\",\"symbol\":");
        PutString(out, facts.symbol);
        out.Put(",\"meaning\":");
        PutString(out, facts.meaning);
        out.Put(",\"text\":");
        parts[i].head = out.Text();
        out.Clear();
        out.Put(",\"unit\":");
        PutString(out, facts.unit);
        out.Put(",\"state\":");
        parts[i].unit = out.Text();
    }
    return parts;
}

}  // namespace

void TJsonWriter::PutField(const TDesignRun& run, TField field, std::span<const TSweptValue> swept) {
    // Built on the first call and then shared by every writer.
    static const std::array<TFixedParts, kFieldCount> kParts = MakeFixedParts();
    const TFixedParts& parts = kParts[static_cast<int>(field)];
    TOutBuffer& out = out_;
    out.Put(parts.head);
    const bool computed = run.Computed(field);
    if (computed) {
        PutString(out, run.Text(field));
    } else {
        out.Put("null");
    }
    out.Put(",\"value\":");
    const double value = run.Value(field);
    // JSON has no infinity or NaN, so such a value becomes null even in a field that was computed;
    // its text is still written.
    if (computed && std::isfinite(value)) {
        values_.Put(out, static_cast<std::size_t>(field), value);
    } else {
        out.Put("null");
    }
    out.Put(parts.unit);
    // The state is put between the quotes without escaping, so its names must hold no quote or
    // backslash.
    out.Put('"');
    const TFieldState state = run.State(field);
    out.Put(StateName(state));
    out.Put('"');
    if (state == TFieldState::Stale) {
        out.Put(",\"note\":");
        PutString(out, StaleProposalNote(run.Session().State(), run.Session().View().DecimalSeparator()));
    }
    if (IsInputBox(field)) {
        // Starts from the text given for the whole run; a box swept at this point takes the
        // point's text instead, and one with neither gets null.
        std::optional<std::string_view> typed = given_[static_cast<int>(field)];
        for (const TSweptValue& point : swept)
            if (point.box == field) typed = point.text;
        out.Put(",\"typed\":");
        if (typed) {
            PutString(out, *typed);
        } else {
            out.Put("null");
        }
    }
    out.Put('}');
}

void TJsonWriter::Point(const TDesignRun& run, std::span<const TSweptValue> swept) {
    TOutBuffer& out = out_;
    out.Put("{\"format_version\":1,");
    if (!swept.empty()) {
        out.Put("\"sweep\":{");
        for (std::size_t i = 0; i < swept.size(); ++i) {
            if (i > 0) out.Put(',');
            PutString(out, FieldName(swept[i].box));
            out.Put(':');
            PutJsonNumber(out, swept[i].value);
        }
        out.Put("},");
    }
    out.Put("\"fields\":{");
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) out.Put(',');
        PutField(run, static_cast<TField>(i), swept);
    }
    out.Put("},\"messages\":[");
    const std::span<const std::string> lines = ResultLines(run);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.Put(',');
        PutString(out, lines[i]);
    }
    out.Put("],\"error\":");
    if (run.Fault().empty()) {
        out.Put("null");
    } else {
        PutString(out, run.Fault());
    }
    // Aids is called with its default here, so the parts carry the standard values in a sweep too,
    // where the CSV writer can be told to leave them out.
    if (parts_) WritePartsJson(out, run.Aids());
    out.Put("}\n");
    out.EndRecord();
}
