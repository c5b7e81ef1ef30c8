#pragma once

// A table of results as every front end shows it: the core fills it once per
// design, and the text, csv and json writers and the page only write it.
// Sections come under headings; each has a caption, columns, rows of cells
// and a note. A table the core could not compute keeps its headings and
// captions, has no rows and says why.

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TTableCell {
    std::string text;  // as the field or figure shows it
    double value = std::numeric_limits<double>::quiet_NaN();  // NaN: a cell of words
    std::string_view unit;    // the value's unit
    bool unitBeside = false;  // the text lacks the unit, as a box's does: a table adds it

    bool HasValue() const { return !std::isnan(value); }
    // The cell as a table shows it: the text with its unit.
    std::string Shown() const { return unitBeside ? text + " " + std::string(unit) : text; }
};

struct TTableColumn {
    std::string_view key;   // names the column in json and csv
    std::string_view title; // a person's heading: a symbol or a word
    std::string_view unit;  // empty for a column of words
    bool alignRight = false;
};

struct TTableRow {
    std::string_view key;    // names the row within its group in json; may be empty
    std::string_view group;  // rows of one group stand together ("inductor")
    // The fixed places a writer with fixed columns (csv) gives the row; a
    // row may stand in more than one.
    std::vector<std::string> csvSlots;
    std::vector<TTableCell> cells;  // one per column
    // Fields the row's design left in another state than normal, with the
    // state's name: "Lin", "replaced".
    std::vector<std::pair<std::string_view, std::string_view>> states;
};

struct TTableHeading {
    std::string_view key;    // "standard"
    std::string_view title;  // "Standard values"
};

struct TTableSection {
    std::string_view key;  // names the section in json and csv
    TTableHeading heading;
    std::string caption;
    std::vector<TTableColumn> columns;
    std::vector<TTableRow> rows;
    std::string note;
    std::string_view none = "none";  // said in place of rows when there are none
};

struct TResultTable {
    std::string caption;
    std::string notComputed;  // empty when computed
    std::vector<TTableSection> sections;
    std::string note;

    bool Computed() const { return notComputed.empty(); }
    const TTableSection* Section(std::string_view key) const {
        for (const TTableSection& section : sections)
            if (section.key == key) return &section;
        return nullptr;
    }
};

// The table as one JSON text, the same for the page and the command line:
//   {"caption":"...","notComputed":null or its reason,
//    "sections":[{"key":"r_sense","heading":{"key":"standard","title":"Standard values"},
//                 "caption":"...","columns":[{"key":"series","title":"series","unit":""},...],
//                 "rows":[{"key":"","group":"","cells":[{"text":"E24","value":null,"unit":"","shown":"E24"},...]},...],
//                 "note":"","none":"none"},...],
//    "note":"..."}
// "shown" is the cell as a table shows it (TTableCell::Shown).
std::string TableJson(const TResultTable& table);
