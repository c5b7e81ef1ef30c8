/*
 * Lays the design aids out as one table of three fixed sections: sense resistors, inductors, part
 * stress. A new table is only an empty one passed through the refill, which builds the sections
 * when they are missing and then writes this design's captions, rows and figures. Suggestion rows
 * are made afresh on each refill, while stress rows keep their words and get new figures. Columns
 * and row cells are built by separate functions in the same order, so a change to one needs the
 * same change in the other.
 */
#include "design_aids_table.h"

#include <algorithm>
#include <string>

#include "design_view.h"

namespace {

// Shared by the r_sense and Lin sections, which differ only by key, caption and columns.
constexpr TTableHeading kStandardValues{"standard", "Standard values"};
constexpr TTableHeading kPartStress{"part-stress", "Part stress"};

// A figure's column: its field's symbol, or its own name ("deviation").
TTableColumn FigureColumn(std::string_view figure, std::string_view unit) {
    // Searches by name because a figure carries no field; "deviation" matches none and falls
    // through to its own name as title.
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        if (FieldName(field) == figure) return {figure, Facts(field).symbol, unit};
    }
    return {figure, figure, unit};
}

// The columns of a box's suggestions, the same whether or not there are any.
std::vector<TTableColumn> MakeSuggestionColumns(TField box) {
    // The order must match the cells SuggestionRow pushes: series, side, the figures as
    // MakeSuggestion lists them, states. That makes seven columns for r_sense and eight for Lin.
    std::vector<TTableColumn> columns{{"series", "series", ""}, {"side", "side", ""}};
    const auto add = [&columns](TField field) { columns.push_back(FigureColumn(FieldName(field), Facts(field).unit)); };
    add(box);
    if (box == TField::r_sense) {
        add(TField::i_led_real);
        columns.push_back(FigureColumn("deviation", "%"));
        add(TField::f_mic3201);
    } else {
        for (TField f : {TField::f_mic3201, TField::t_pwm, TField::i_led_pp, TField::i_sense_peak}) add(f);
    }
    columns.push_back({"states", "states", ""});
    return columns;
}

const std::vector<TTableColumn>& SuggestionColumns(TField box) {
    // Both lists are built once, on the first call, and the returned reference stays valid until
    // the program ends.
    static const std::vector<TTableColumn> kSense = MakeSuggestionColumns(TField::r_sense);
    static const std::vector<TTableColumn> kInductor = MakeSuggestionColumns(TField::Lin);
    return box == TField::r_sense ? kSense : kInductor;
}

TTableCell Words(std::string_view text) {
    TTableCell cell;
    cell.text = text;
    return cell;
}

// "Lin replaced, f_mic3201 replaced", or "normal".
std::string StatesText(const TSuggestion& suggestion) {
    if (suggestion.states.empty()) return "normal";
    std::string text;
    for (const auto& [field, state] : suggestion.states) {
        if (!text.empty()) text += ", ";
        text.append(FieldName(field)).append(" ").append(StateName(state));
    }
    return text;
}

// The suggested box's own figure shows its unit beside it, as the box does;
// the results carry theirs in their text.
TTableRow SuggestionRow(const TSuggestion& s, const std::string& series, std::vector<std::string> slots) {
    TTableRow row;
    row.csvSlots = std::move(slots);
    row.cells.push_back(Words(series));
    row.cells.push_back(Words(s.side));
    // The last member is true only for the figure named after the suggested box: in a Lin row the
    // Lin cell has it, f_mic3201 does not.
    for (const TAidFigure& figure : s.figures)
        row.cells.push_back({figure.text, figure.value, figure.unit, figure.name == FieldName(s.box)});
    row.cells.push_back(Words(StatesText(s)));
    for (const auto& [field, state] : s.states) row.states.emplace_back(FieldName(field), StateName(state));
    return row;
}

// A sense resistor equal to R_sense_calc stands in the slot below.
std::vector<TTableRow> SenseResistorRows(const std::vector<TSuggestion>& suggestions) {
    std::vector<TTableRow> rows;
    for (const TSuggestion& s : suggestions) {
        const std::string series(SeriesName(s.series));
        // When R_sense_calc is itself a standard value, the series yields one suggestion with side
        // "equal". It takes the slot "E24_below", while its side cell still reads "equal".
        const std::string_view side = s.side == "above" ? "above" : "below";
        rows.push_back(SuggestionRow(s, series, {series + "_" + std::string(side)}));
    }
    return rows;
}

// A value in both series is one row naming both, in the slot of its rank in
// each; each side nearest first, the lower side first.
std::vector<TTableRow> InductorRows(const std::vector<TSuggestion>& suggestions) {
    // Points into the suggestions passed in, which must stay unchanged until the rows are made.
    struct TMerged {
        const TSuggestion* suggestion;
        std::string series;
        std::vector<std::string> slots;
    };
    std::vector<TMerged> merged;
    // The rank counts earlier suggestions of the same series and side, so the input must come
    // nearest first. With L = 20 and no value dropped, E6 gives 15, 10, 6.8 below and E12 gives
    // 18, 15, 12, so 15 gets "E6_below1" and "E12_below2".
    for (const TSuggestion& s : suggestions) {
        int rank = 1;
        for (const TSuggestion& t : suggestions) {
            // Compares addresses, not values: the count stops at this very element.
            if (&t == &s) break;
            if (t.series == s.series && t.side == s.side) ++rank;
        }
        const std::string_view series = SeriesName(s.series);
        std::string slot = std::string(series) + "_" + std::string(s.side) + std::to_string(rank);
        // The values are compared exactly, so two series merge only where both yield the identical
        // double.
        const auto same = std::find_if(merged.begin(), merged.end(), [&s](const TMerged& m) {
            return m.suggestion->value == s.value && m.suggestion->side == s.side;
        });
        if (same != merged.end()) {
            same->series.append(", ").append(series);
            same->slots.push_back(std::move(slot));
        } else {
            merged.push_back({&s, std::string(series), {std::move(slot)}});
        }
    }
    // Merging leaves E6's values ahead of those only E12 has: for L = 20, 15, 10, 6.8, 22, 33, 47,
    // then 18, 12, 27. Sorting gives 18, 15, 12, 10, 6.8, then 22, 27, 33, 47.
    std::stable_sort(merged.begin(), merged.end(), [](const TMerged& a, const TMerged& b) {
        const bool aBelow = a.suggestion->side == "below", bBelow = b.suggestion->side == "below";
        if (aBelow != bBelow) return aBelow;
        return aBelow ? a.suggestion->value > b.suggestion->value : a.suggestion->value < b.suggestion->value;
    });
    std::vector<TTableRow> rows;
    for (TMerged& m : merged) rows.push_back(SuggestionRow(*m.suggestion, std::move(m.series), std::move(m.slots)));
    return rows;
}

TTableSection StressSection(const TDesignAids& aids) {
    TTableSection section{"part_stress", kPartStress, "First order, ideal parts", {}, {}, {}};
    section.columns = {{"figure", "figure", ""}, {"meaning", "meaning", ""}, {"value", "value", "", true}};
    section.note = "(switching losses and the chip's supply current are not included)";
    // Columns and note remain without rows, so the section keeps its shape when nothing was
    // computed.
    if (!aids.Computed()) return section;
    for (const TStress figure : kStressTableOrder) {
        const TStressFacts& facts = Facts(figure);
        TTableRow row;
        row.key = facts.quantity;
        row.group = facts.part;
        // The value cell must stay last: the refill finds it with back().
        row.cells = {Words(facts.name), Words(facts.meaning),
                     {aids.stress.Text(figure), aids.stress.Value(figure), facts.unit}};
        section.rows.push_back(std::move(row));
    }
    return section;
}

}  // namespace

TResultTable DesignAidsTable(const TDesignSession& session, const TDesignAids& aids) {
    TResultTable table;
    RefillDesignAidsTable(table, session, aids);
    return table;
}

void RefillDesignAidsTable(TResultTable& table, const TDesignSession& session, const TDesignAids& aids) {
    // The section count is the only sign that the table was made here; a table with three other
    // sections would be written over as if it were.
    if (table.sections.size() != 3) {
        table = TResultTable{};
        table.sections.push_back({"r_sense", kStandardValues, {}, SuggestionColumns(TField::r_sense), {}, {}});
        table.sections.push_back({"Lin", kStandardValues, {}, SuggestionColumns(TField::Lin), {}, {}});
        // Default aids have an empty notComputed and so count as computed: this builds the rows
        // with their words, and the code below then overwrites their figures or clears them.
        table.sections.push_back(StressSection(TDesignAids{}));
    }
    // Written before the early return, and also on success, so a reason left by an earlier design
    // disappears.
    table.notComputed.assign(aids.notComputed);
    // Taken after the sections are pushed, since growing the vector could move them and leave the
    // references dangling.
    TTableSection& sense = table.sections[0];
    TTableSection& inductors = table.sections[1];
    TTableSection& stress = table.sections[2];
    sense.caption.clear();
    inductors.caption.clear();
    sense.rows.clear();
    inductors.rows.clear();
    if (!aids.Computed()) {
        stress.rows.clear();
        return;
    }
    const TStandaloneView& view = session.View();
    sense.caption.append("Sense resistor: E24 and E96 next to R_sense_calc ")
        .append(view.Text(TField::r_sense_calc))
        .append(", within 0.85 to 1.15 times it");
    // Empty when the standard values were not asked for; the caption is written all the same.
    sense.rows = SenseResistorRows(aids.standardValues.senseResistors);
    inductors.caption.append("Inductor: E6 and E12 around L ")
        .append(view.Text(TField::Lin))
        .append(" µH, up to three a side keeping f_mic3201 within 20 kHz to 1 MHz");
    inductors.rows = InductorRows(aids.standardValues.inductors);
    // A refill that was not computed has cleared the rows, so the next computed one builds the
    // section again, words included.
    if (stress.rows.size() != kStressTableOrder.size()) {
        stress = StressSection(aids);
        return;
    }
    // The words stay; the figures are this design's.
    for (std::size_t i = 0; i < kStressTableOrder.size(); ++i) {
        TTableCell& cell = stress.rows[i].cells.back();
        cell.text = aids.stress.Text(kStressTableOrder[i]);
        cell.value = aids.stress.Value(kStressTableOrder[i]);
    }
}

TResultTable DesignAidsTable(const TDesignSession& session, bool standardValues) {
    return DesignAidsTable(session, ComputeDesignAids(session, session.LastFault(), standardValues));
}
