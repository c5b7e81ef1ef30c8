#include "csv_writer.h"

#include "parts_writer.h"

namespace {

bool NeedsQuotes(std::string_view text) {
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

void PutDoublingQuotes(TOutBuffer& out, std::string_view text) {
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos;) {
        out.Put(text.substr(0, quote + 1));
        out.Put('"');
        text.remove_prefix(quote + 1);
    }
    out.Put(text);
}

// Quoted when it holds a comma, a quote or a line break; quotes doubled.
void PutCell(TOutBuffer& out, std::string_view text) {
    if (!NeedsQuotes(text)) {
        out.Put(text);
        return;
    }
    out.Put('"');
    PutDoublingQuotes(out, text);
    out.Put('"');
}

}  // namespace

void PutCsvCell(TOutBuffer& out, std::string_view text) { PutCell(out, text); }

TCsvWriter::TCsvWriter(TOutBuffer& out, std::span<const TField> swept, TCsvParts parts)
    : out_(out), parts_(parts) {
    for (const TField box : swept) {
        out.Put("sweep_");
        out.Put(Facts(box).name);
        out.Put(',');
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string_view name = Facts(static_cast<TField>(i)).name;
        out.Put(name);
        out.Put(',');
        out.Put(name);
        out.Put("_value,");
        out.Put(name);
        out.Put("_state,");
    }
    out.Put("messages,error");
    if (parts_ != TCsvParts::None) WritePartsCsvHeader(out, parts_ == TCsvParts::WithStandardValues);
    out.Put('\n');
}

void TCsvWriter::Point(const TDesignRun& run, std::span<const TSweptValue> swept) {
    TOutBuffer& out = out_;
    for (const TSweptValue& point : swept) {
        out.Put(point.text);
        out.Put(',');
    }
    const bool faulted = !run.Fault().empty();
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        PutCell(out, run.Text(field));
        out.Put(',');
        if (IsInputBox(field) || !faulted) values_.Put(out, i, run.Value(field));
        out.Put(',');
        out.Put(StateName(run.State(field)));
        out.Put(',');
    }
    // The lines are joined in place so that the cell is quoted as a whole.
    bool quote = false;
    for (const std::string& line : run.Messages()) quote = quote || NeedsQuotes(line);
    if (quote) out.Put('"');
    for (std::size_t i = 0; i < run.Messages().size(); ++i) {
        if (i > 0) out.Put(" | ");
        PutDoublingQuotes(out, run.Messages()[i]);
    }
    if (quote) out.Put('"');
    out.Put(',');
    PutCell(out, run.Fault());
    if (parts_ != TCsvParts::None) {
        const bool standardValues = parts_ == TCsvParts::WithStandardValues;
        WritePartsCsvCells(out, AidsOf(run, standardValues), standardValues);
    }
    out.Put('\n');
    out.EndRecord();
}
