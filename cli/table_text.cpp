/*
 * Lays out a result table as indented plain text. The sections are written in order; those with
 * rows go through PutRows, which first collects all cells as strings, since no row can be padded
 * before the widest cell of each column is known. The output buffer is the only state shared
 * between the steps.
 */
#include "table_text.h"

#include <algorithm>

namespace {

void PutLine(TOutBuffer& out, std::string_view indent, std::string_view line) {
    out.Put(indent);
    out.Put(line);
    out.Put('\n');
}

// Rows of cells, each column as wide as its widest cell, two spaces apart.
void PutRows(TOutBuffer& out, const TTableSection& section, std::string_view indent) {
    // Row 0 holds the column titles, so they are measured and aligned like the cells.
    std::vector<std::vector<std::string>> rows(1);
    for (const TTableColumn& column : section.columns) rows[0].emplace_back(column.title);
    for (const TTableRow& row : section.rows) {
        std::vector<std::string>& cells = rows.emplace_back();
        for (const TTableCell& cell : row.cells) cells.push_back(cell.Shown());
    }
    std::vector<std::size_t> widths(section.columns.size());
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], Columns(row[c]));
    for (const auto& row : rows) {
        out.Put(indent);
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
            // The last cell of a row gets no padding after it, which keeps blanks off the line's
            // end.
            const bool last = c + 1 == row.size();
            if (section.columns[c].alignRight) {
                out.PutPadding(row[c], widths[c]);
                out.Put(row[c]);
                if (!last) out.Put("  ");
            } else {
                out.Put(row[c]);
                if (!last) out.PutPadding(row[c], widths[c] + 2);
            }
        }
        out.Put('\n');
    }
}

}  // namespace

void WriteTableText(TOutBuffer& out, const TResultTable& table) {
    if (!table.caption.empty()) PutLine(out, "", table.caption);
    std::string_view heading;
    for (const TTableSection& section : table.sections) {
        // Neighbouring sections with the same key share one heading, so it is printed only when
        // the key changes; the reason for a missing result is likewise given once per heading.
        const bool newHeading = section.heading.key != heading;
        heading = section.heading.key;
        if (newHeading) PutLine(out, "", section.heading.title);
        if (!table.Computed()) {
            if (newHeading) PutLine(out, "  ", table.notComputed);
            continue;
        }
        if (!section.caption.empty()) PutLine(out, "  ", section.caption);
        if (section.rows.empty()) {
            PutLine(out, "    ", section.none);
        } else {
            PutRows(out, section, "    ");
        }
        if (!section.note.empty()) PutLine(out, "  ", section.note);
    }
    if (!table.note.empty()) PutLine(out, "", table.note);
    out.EndRecord();
}
