#include "json_writer.h"

#include <cmath>

namespace {

void PutString(TOutBuffer& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.Put('"');
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.Put('\\');
            out.Put(c);
        } else if (u < 0x20) {
            out.Put("\\u00");
            out.Put(kHex[u >> 4]);
            out.Put(kHex[u & 15]);
        } else {
            out.Put(c);
        }
    }
    out.Put('"');
}

void PutNumber(TOutBuffer& out, double value) {
    if (std::isfinite(value)) {
        out.PutDouble(value);
    } else {
        out.Put("null");
    }
}

void PutField(TOutBuffer& out, const TDesignRun& run, TField field) {
    const TFieldFacts& facts = Facts(field);
    PutString(out, facts.name);
    out.Put(IsInputBox(field) ? ":{\"kind\":\"box\",\"symbol\":" : ":{\"kind\":\"result\",\"symbol\":");
    PutString(out, facts.symbol);
    out.Put(",\"meaning\":");
    PutString(out, facts.meaning);
    out.Put(",\"text\":");
    PutString(out, run.Text(field));
    out.Put(",\"value\":");
    if (IsInputBox(field) || run.Fault().empty()) {
        PutNumber(out, run.Value(field));
    } else {
        out.Put("null");
    }
    out.Put(",\"unit\":");
    PutString(out, facts.unit);
    out.Put(",\"state\":");
    PutString(out, StateName(run.State(field)));
    out.Put('}');
}

}  // namespace

void WriteJsonDesign(TOutBuffer& out, const TDesignRun& run, std::span<const TSweptValue> swept) {
    out.Put('{');
    if (!swept.empty()) {
        out.Put("\"sweep\":{");
        for (std::size_t i = 0; i < swept.size(); ++i) {
            if (i > 0) out.Put(',');
            PutString(out, Facts(swept[i].box).name);
            out.Put(':');
            PutNumber(out, swept[i].value);
        }
        out.Put("},");
    }
    out.Put("\"fields\":{");
    for (int i = 0; i < kFieldCount; ++i) {
        if (i > 0) out.Put(',');
        PutField(out, run, static_cast<TField>(i));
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
    out.Put("}\n");
    out.EndRecord();
}
