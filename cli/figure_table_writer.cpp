/*
 * Writes a table of figures as aligned text, as CSV or as JSON. The three writers share no state;
 * each pairs cell i of a row with column i, so a row must not have more cells than the table has
 * columns. A notComputed text that is not empty is the reason why there are no figures: text and
 * CSV write it in place of the rows, JSON puts it under the error key after the rows.
 */
#include "figure_table_writer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "out_cells.h"

namespace {

// The column is known by its key, not by its place, so the columns may change order but this key
// may not change its spelling.
bool IsDifference(const TFigureColumn& column) { return column.key == "difference_percent"; }

// A missing value becomes a dash. With five significant digits 0.705218 gives 0.70522; as a
// difference 1.234 gives +1.23, -0.5 gives -0.50 and zero gives +0.00.
std::string Cell(const std::optional<double>& value, bool difference) {
    if (!value) return "-";
    char buffer[32];
    const auto result = difference
                            ? std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed, 2)
                            : std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::general, 5);
    std::string text(buffer, result.ptr);
    if (difference && *value >= 0) text.insert(0, "+");
    return text;
}

}  // namespace

void WriteFigureTableText(TOutBuffer& out, const TFigureTable& table) {
    out.Put(table.caption);
    out.Put('\n');
    if (!table.notComputed.empty()) {
        out.Put("  not computed: ");
        out.Put(table.notComputed);
        out.Put('\n');
        return;
    }
    // Each row's cells as text, then the widths of every column.
    std::vector<std::vector<std::string>> cells;
    // The three extra columns are name, meaning and unit, whose headings stay blank, so figure i
    // stands at index i + 3 in head, line and widths.
    std::vector<std::size_t> widths(table.columns.size() + 3, 0);
    std::vector<std::string> head{"", "", ""};
    for (const TFigureColumn& column : table.columns) head.push_back(column.title);
    for (const TFigureRow& row : table.rows) {
        std::vector<std::string> line{std::string(row.name), std::string(row.meaning), std::string(row.unit)};
        for (std::size_t i = 0; i < row.cells.size(); ++i)
            line.push_back(Cell(row.cells[i], IsDifference(table.columns[i])));
        cells.push_back(std::move(line));
    }
    // No row can go out before all are measured. The widths come from Columns and not from size(),
    // because in UTF-8 the µ of a unit takes two bytes but one place on the screen.
    for (const auto& line : cells)
        for (std::size_t i = 0; i < line.size(); ++i) widths[i] = std::max(widths[i], Columns(line[i]));
    for (std::size_t i = 0; i < head.size(); ++i) widths[i] = std::max(widths[i], Columns(head[i]));
    const auto putLine = [&](const std::vector<std::string>& line) {
        out.Put(' ');
        for (std::size_t i = 0; i < line.size(); ++i) {
            out.Put(' ');
            if (i < 3) {  // name, meaning and unit to the left, numbers to the right
                out.Put(line[i]);
                out.PutPadding(line[i], widths[i] + 1);
            } else {
                out.PutPadding(line[i], widths[i] + 1);
                out.Put(line[i]);
            }
        }
        out.Put('\n');
    };
    putLine(head);
    for (const auto& line : cells) putLine(line);
}

void WriteFigureTableCsv(TOutBuffer& out, const TFigureTable& table) {
    out.Put("table,name,meaning,unit");
    for (const TFigureColumn& column : table.columns) {
        out.Put(',');
        out.Put(column.key);
    }
    out.Put(",error\n");
    if (!table.notComputed.empty()) {
        PutCsvCell(out, table.caption);
        // The commas bring the reason into the error column: with two figure columns the row has 3
        // + 2 + 1 = 6 of them, as many as the header.
        out.Put(",,,");
        for (std::size_t i = 0; i < table.columns.size(); ++i) out.Put(',');
        out.Put(',');
        PutCsvCell(out, table.notComputed);
        out.Put('\n');
        return;
    }
    for (const TFigureRow& row : table.rows) {
        PutCsvCell(out, table.caption);
        for (const std::string_view text : {row.name, row.meaning, row.unit}) {
            out.Put(',');
            PutCsvCell(out, text);
        }
        for (const std::optional<double>& cell : row.cells) {
            out.Put(',');
            if (cell) out.PutDouble(*cell);
        }
        // The last comma opens the error cell, which is empty in a row of figures.
        out.Put(",\n");
    }
}

void WriteFigureTableJson(TOutBuffer& out, const TFigureTable& table) {
    out.Put("{\"caption\":");
    PutJsonString(out, table.caption);
    out.Put(",\"columns\":[");
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        out.Put(i ? ",{\"key\":" : "{\"key\":");
        PutJsonString(out, table.columns[i].key);
        out.Put(",\"title\":");
        PutJsonString(out, table.columns[i].title);
        out.Put('}');
    }
    out.Put("],\"rows\":[");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const TFigureRow& row = table.rows[r];
        out.Put(r ? ",{\"name\":" : "{\"name\":");
        PutJsonString(out, row.name);
        out.Put(",\"meaning\":");
        PutJsonString(out, row.meaning);
        out.Put(",\"unit\":");
        PutJsonString(out, row.unit);
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            out.Put(",\"");
            // The key goes between the quotes as it is, so it must hold no character that JSON
            // escapes, and it must differ from name, meaning and unit, which are keys of the same
            // object.
            out.Put(table.columns[i].key);
            out.Put("\":");
            if (row.cells[i]) out.PutDouble(*row.cells[i]);
            else out.Put("null");
        }
        out.Put('}');
    }
    out.Put("],\"error\":");
    if (table.notComputed.empty()) out.Put("null");
    else PutJsonString(out, table.notComputed);
    out.Put("}\n");
}
