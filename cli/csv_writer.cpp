/*
 * Writes designs as CSV: the constructor puts the header row, and each later call of Point puts
 * one row under it. Both go through the swept boxes, the fields, messages and error, and then the
 * parts in the same order, so a column added in one must be added in the other. For the same
 * reason Point needs the swept values in the order of the boxes the constructor was given.
 */
#include "csv_writer.h"

#include "out_cells.h"
#include "parts_writer.h"

TCsvWriter::TCsvWriter(TOutBuffer& out, std::span<const TField> swept, TCsvParts parts,
                       const TBoxTexts& given)
    : out_(out), given_(given), parts_(parts) {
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
        if (IsInputBox(static_cast<TField>(i))) {
            out.Put(name);
            out.Put("_typed,");
        }
    }
    out.Put("messages,error");
    if (parts_ != TCsvParts::None) WritePartsCsvHeader(out, parts_ == TCsvParts::WithStandardValues);
    out.Put('\n');
}

// The text of this sweep point goes before the text given for the whole run; a box with neither
// leaves its cell empty.
std::optional<std::string_view> TCsvWriter::TypedText(TField box,
                                                      std::span<const TSweptValue> swept) const {
    for (const TSweptValue& point : swept)
        if (point.box == box) return point.text;
    return given_[static_cast<int>(box)];
}

void TCsvWriter::Point(const TDesignRun& run, std::span<const TSweptValue> swept) {
    TOutBuffer& out = out_;
    for (const TSweptValue& point : swept) {
        out.Put(point.text);
        out.Put(',');
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const bool computed = run.Computed(field);
        // A result the pass did not reach leaves both cells empty, but the commas and the state
        // are still written, so the later columns keep their places.
        if (computed) PutCsvCell(out, run.Text(field));
        out.Put(',');
        if (computed) values_.Put(out, i, run.Value(field));
        out.Put(',');
        out.Put(StateName(run.State(field)));
        out.Put(',');
        if (IsInputBox(field)) {
            if (const std::optional<std::string_view> typed = TypedText(field, swept)) PutCsvCell(out, *typed);
            out.Put(',');
        }
    }
    // The lines are joined in place so that the cell is quoted as a whole.
    const std::span<const std::string> lines = ResultLines(run);
    // One line that needs quotes puts the whole joined cell in quotes, so this must be known
    // before its first character goes out.
    bool quote = false;
    for (const std::string& line : lines) quote = quote || CsvNeedsQuotes(line);
    if (quote) out.Put('"');
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.Put(" | ");
        PutCsvDoublingQuotes(out, lines[i]);
    }
    if (quote) out.Put('"');
    out.Put(',');
    PutCsvCell(out, run.Fault());
    if (parts_ != TCsvParts::None) {
        const bool standardValues = parts_ == TCsvParts::WithStandardValues;
        WritePartsCsvCells(out, run.Aids(standardValues), standardValues);
    }
    out.Put('\n');
    out.EndRecord();
}
