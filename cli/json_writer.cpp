#include "json_writer.h"

#include <array>
#include <cmath>
#include <string>

#include "parts_writer.h"

namespace {

bool NeedsEscape(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// Appends the text as a JSON string; runs without escapes go in one piece.
void PutString(TOutBuffer& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.Put('"');
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c)) continue;
        out.Put(text.substr(run, i - run));
        run = i + 1;
        if (c == '"' || c == '\\') {
            out.Put('\\');
            out.Put(c);
        } else {
            const auto u = static_cast<unsigned char>(c);
            out.Put("\\u00");
            out.Put(kHex[u >> 4]);
            out.Put(kHex[u & 15]);
        }
    }
    out.Put(text.substr(run));
    out.Put('"');
}

void PutNumber(TOutBuffer& out, double value) {
    if (std::isfinite(value)) {
        out.PutDouble(value);
    } else {
        out.Put("null");
    }
}

// The parts of a field's object that never change, written once:
//   "u_in":{"kind":"box","symbol":"V_in","meaning":"supply voltage","text":
// and
//   ,"unit":"V","state":
struct TFixedParts {
    std::string head, unit;
};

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

void PutJsonString(TOutBuffer& out, std::string_view text) { PutString(out, text); }

void TJsonWriter::PutField(const TDesignRun& run, TField field) {
    static const std::array<TFixedParts, kFieldCount> kParts = MakeFixedParts();
    const TFixedParts& parts = kParts[static_cast<int>(field)];
    TOutBuffer& out = out_;
    out.Put(parts.head);
    PutString(out, run.Text(field));
    out.Put(",\"value\":");
    const double value = run.Value(field);
    if ((IsInputBox(field) || run.Fault().empty()) && std::isfinite(value)) {
        values_.Put(out, static_cast<std::size_t>(field), value);
    } else {
        out.Put("null");
    }
    out.Put(parts.unit);
    out.Put('"');
    out.Put(StateName(run.State(field)));
    out.Put("\"}");
}

void TJsonWriter::Point(const TDesignRun& run, std::span<const TSweptValue> swept) {
    TOutBuffer& out = out_;
    out.Put('{');
    if (!swept.empty()) {
        out.Put("\"sweep\":{");
        for (std::size_t i = 0; i < swept.size(); ++i) {
            if (i > 0) out.Put(',');
            PutString(out, FieldName(swept[i].box));
            out.Put(':');
            PutNumber(out, swept[i].value);
        }
        out.Put("},");
    }
    out.Put("\"fields\":{");
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) out.Put(',');
        PutField(run, static_cast<TField>(i));
    }
    out.Put("},\"messages\":[");
    for (std::size_t i = 0; i < run.Messages().size(); ++i) {
        if (i > 0) out.Put(',');
        PutString(out, run.Messages()[i]);
    }
    out.Put("],\"error\":");
    if (run.Fault().empty()) {
        out.Put("null");
    } else {
        PutString(out, run.Fault());
    }
    if (parts_) WritePartsJson(out, AidsOf(run));
    out.Put("}\n");
    out.EndRecord();
}
