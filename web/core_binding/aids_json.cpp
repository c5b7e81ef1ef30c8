/*
 * Builds the design aids' JSON by appending to one string, with no JSON library. DesignAidsJson
 * writes the braces and keys in a fixed order and leaves the tables to the Put helpers, which
 * nest: rows, row, string. Captions and cells go through PutString, so the quoting is done in one
 * place; keys and the closing note are literals that must already be valid JSON.
 */
#include "aids_json.h"

#include <string_view>
#include <vector>

#include "design_aids_text.h"
#include "json_string.h"

namespace {

using TRow = std::vector<std::string>;

void PutString(std::string& out, std::string_view text) {
    // The writer hands over the text in pieces, which are appended to out as they come.
    WriteJsonString(text, [&out](std::string_view piece) { out += piece; });
}

void PutRow(std::string& out, const TRow& row) {
    out += '[';
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The comma goes before each item but the first, so an empty row gives [] and no comma
        // trails.
        if (i > 0) out += ',';
        PutString(out, row[i]);
    }
    out += ']';
}

void PutRows(std::string& out, const std::vector<TRow>& rows) {
    out += '[';
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += ',';
        PutRow(out, rows[i]);
    }
    out += ']';
}

// The columns come from the figures a suggestion of that box has; with no
// suggestion the table has none and the page says "none".
void PutSuggestions(std::string& out, std::string_view caption, const std::vector<TSuggestion>& suggestions,
                    TField box) {
    out += "{\"caption\":";
    PutString(out, caption);
    TRow columns;
    std::vector<TRow> rows;
    if (!suggestions.empty()) {
        columns = {"series", "side"};
        // The first suggestion's figures name the columns for the whole table, so the others need
        // the same figures in the same order for their cells to fit the headings. With two figures
        // there are five columns: series, side, the two figures and states.
        for (const TAidFigure& figure : suggestions[0].figures)
            columns.emplace_back(FigureColumnTitle(figure.name));
        columns.emplace_back("states");
    }
    for (const TSuggestion& s : suggestions) {
        TRow row{std::string(SeriesName(s.series)), std::string(s.side)};
        for (const TAidFigure& figure : s.figures) row.push_back(FigureCell(figure, box));
        row.push_back(SuggestionStatesText(s, ", "));
        rows.push_back(std::move(row));
    }
    out += ",\"columns\":";
    PutRow(out, columns);
    out += ",\"rows\":";
    PutRows(out, rows);
    out += '}';
}

}  // namespace

std::string DesignAidsJson(const TDesignSession& session, const TDesignAids& aids) {
    std::string out = "{\"notComputed\":";
    // Without computed aids the object holds the reason alone; the table keys are left out, so a
    // reader must check notComputed first.
    if (!aids.Computed()) {
        PutString(out, aids.notComputed);
        out += '}';
        return out;
    }
    // This null completes the notComputed key opened above.
    out += "null,\"senseResistors\":";
    const TStandaloneView& view = session.View();
    PutSuggestions(out,
                   "Sense resistor: E24 and E96 next to R_sense_calc " + view.Text(TField::r_sense_calc) +
                       ", within 0.85 to 1.15 times it",
                   aids.standardValues.senseResistors, TField::r_sense);
    out += ",\"inductors\":";
    PutSuggestions(out,
                   "Inductor: E6 and E12 around L " + view.Text(TField::Lin) +
                       " µH, up to three a side keeping f_mic3201 within 20 kHz to 1 MHz",
                   aids.standardValues.inductors, TField::Lin);
    std::vector<TRow> stress;
    // Walks the TStress values from 0, so the rows follow the enum's order.
    for (int i = 0; i < kStressCount; ++i) {
        const auto figure = static_cast<TStress>(i);
        const TStressFacts& facts = Facts(figure);
        stress.push_back({std::string(facts.name), std::string(facts.meaning), aids.stress.Text(figure)});
    }
    out += ",\"stress\":{\"caption\":\"Part stress (first order, ideal parts)\",\"rows\":";
    PutRows(out, stress);
    // The two closing braces end the stress object and then the whole text.
    out += ",\"note\":\"(switching losses and the chip's supply current are not included)\"}}";
    return out;
}
