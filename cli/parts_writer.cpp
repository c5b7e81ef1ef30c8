/*
 * Writes the design aids table as a JSON fragment or as csv columns. Both start with a comma,
 * because they continue a record the caller has begun and has to end. JSON follows the table's own
 * sections and rows, so its lists vary in length; csv needs the same columns in every row, so it
 * walks a fixed list of slots and leaves a slot empty when no suggestion fills it. The csv header
 * and cells walk the same lists in the same order and must get the same standardValues, or the
 * columns no longer line up.
 */
#include "parts_writer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "out_cells.h"
#include "part_stress.h"
#include "standard_series.h"

namespace {

// {"text":"0.768 A","value":0.7678571428571428,"unit":"A"}
void PutJsonFigure(TOutBuffer& out, const TTableCell& cell) {
    out.Put("{\"text\":");
    PutJsonString(out, cell.text);
    out.Put(",\"value\":");
    PutJsonNumber(out, cell.value);
    out.Put(",\"unit\":");
    PutJsonString(out, cell.unit);
    out.Put('}');
}

// The column of a suggestion's own figure is keyed as its section (the box).
void PutJsonSuggestion(TOutBuffer& out, const TTableSection& section, const TTableRow& row) {
    // Needs a column whose key equals the section's key, such as r_sense in the section r_sense;
    // its cell gives both the value and the typed text.
    const TTableCell* own = nullptr;
    for (std::size_t c = 0; c < section.columns.size(); ++c)
        if (section.columns[c].key == section.key) own = &row.cells[c];
    out.Put("{\"series\":");
    PutJsonString(out, row.cells[0].text);
    out.Put(",\"side\":");
    PutJsonString(out, row.cells[1].text);
    out.Put(",\"value\":");
    PutJsonNumber(out, own->value);
    out.Put(",\"typed\":");
    PutJsonString(out, own->text);
    out.Put(",\"figures\":{");
    // A flag rather than c > 0: the word columns at the front are skipped, so the first figure
    // written is not at column 0.
    bool first = true;
    for (std::size_t c = 0; c < section.columns.size(); ++c) {
        if (section.columns[c].unit.empty()) continue;  // words: series, side, states
        if (!first) out.Put(',');
        first = false;
        PutJsonString(out, section.columns[c].key);
        out.Put(':');
        PutJsonFigure(out, row.cells[c]);
    }
    out.Put("},\"states\":{");
    for (std::size_t i = 0; i < row.states.size(); ++i) {
        if (i > 0) out.Put(',');
        PutJsonString(out, row.states[i].first);
        out.Put(':');
        PutJsonString(out, row.states[i].second);
    }
    out.Put("}}");
}

// {"inductor":{"peak_current":FIGURE,...},...}: rows grouped by part.
void PutJsonStress(TOutBuffer& out, const TTableSection& section) {
    out.Put('{');
    // Rows of one part must stand together, since a part that came back later would open a second
    // object under the same key. A part is closed when the next one starts, and the last one after
    // the loop, so the section needs at least one row and each part a name.
    std::string_view group;
    for (const TTableRow& row : section.rows) {
        if (row.group != group) {
            if (!group.empty()) out.Put("},");
            group = row.group;
            PutJsonString(out, group);
            out.Put(":{");
        } else {
            out.Put(',');
        }
        PutJsonString(out, row.key);
        out.Put(':');
        PutJsonFigure(out, row.cells.back());
    }
    out.Put("}}");
}

// The csv slots of the standard values: each a place for one suggestion.
struct TCsvSlot {
    std::string_view section;  // the box: r_sense or Lin
    std::string slot;          // "E24_below", "E6_above1"
    std::string name;          // "r_sense_E24_below"
};

// Makes 16 slots: 2 series by 2 sides for r_sense, then 2 series by 2 sides by 3 ranks for Lin.
// Their order is the column order of the csv.
std::vector<TCsvSlot> MakeSlots() {
    std::vector<TCsvSlot> slots;
    const auto add = [&slots](std::string_view box, std::string slot) {
        slots.push_back({box, slot, std::string(box) + "_" + slot});
    };
    for (TSeries series : {TSeries::E24, TSeries::E96})
        for (std::string_view side : {"below", "above"})
            add("r_sense", std::string(SeriesName(series)) + "_" + std::string(side));
    for (TSeries series : {TSeries::E6, TSeries::E12})
        for (std::string_view side : {"below", "above"})
            for (int rank = 1; rank <= 3; ++rank)
                add("Lin", std::string(SeriesName(series)) + "_" + std::string(side) + std::to_string(rank));
    return slots;
}

const std::vector<TCsvSlot>& Slots() {
    static const std::vector<TCsvSlot> kSlots = MakeSlots();
    return kSlots;
}

// The figures of a slot after its box: the same for every suggestion of a box.
std::vector<std::string_view> SlotFigures(std::string_view box) {
    if (box == "r_sense") return {"i_led_real", "deviation", "f_mic3201"};
    return {"f_mic3201", "t_pwm", "i_led_pp", "i_sense_peak"};
}

// One row can fill several slots: an inductor in both E6 and E12 is a single row that lists a slot
// for each. Null when the section is absent or no suggestion has the slot.
const TTableRow* InSlot(const TResultTable& aids, const TCsvSlot& slot) {
    const TTableSection* section = aids.Section(slot.section);
    if (!section) return nullptr;
    for (const TTableRow& row : section->rows)
        for (const std::string& s : row.csvSlots)
            if (s == slot.slot) return &row;
    return nullptr;
}

void PutStressHeader(TOutBuffer& out, int from, int to) {
    for (int i = from; i < to; ++i) {
        const std::string_view name = Facts(static_cast<TStress>(i)).name;
        out.Put(',');
        out.Put(name);
        out.Put(',');
        out.Put(name);
        out.Put("_value");
    }
}

void PutStressCells(TOutBuffer& out, const TResultTable& aids, int from, int to) {
    const TTableSection* section = aids.Section("part_stress");
    for (int i = from; i < to; ++i) {
        // The rows stand in table order, each figure's row where that order puts it.
        const TTableCell* cell = nullptr;
        // Without the section, or with another number of rows, a place in kStressTableOrder would
        // not point at the right row, so the cell stays null and its two columns stay empty.
        if (section && section->rows.size() == kStressTableOrder.size()) {
            const auto place = std::find(kStressTableOrder.begin(), kStressTableOrder.end(), static_cast<TStress>(i));
            cell = &section->rows[static_cast<std::size_t>(place - kStressTableOrder.begin())].cells.back();
        }
        out.Put(',');
        if (cell) PutCsvCell(out, cell->text);
        out.Put(',');
        if (cell) out.PutDouble(cell->value);
    }
}

// "Lin replaced; f_mic3201 replaced", or "normal".
std::string StatesCell(const TTableRow& row) {
    if (row.states.empty()) return "normal";
    std::string text;
    for (const auto& [field, state] : row.states) {
        if (!text.empty()) text += "; ";
        text.append(field).append(" ").append(state);
    }
    return text;
}

}  // namespace

void WritePartsJson(TOutBuffer& out, const TResultTable& aids) {
    out.Put(",\"parts\":{\"not_computed\":");
    // The same three keys are written either way, so a reader finds one shape with or without
    // aids.
    if (!aids.Computed()) {
        PutJsonString(out, aids.notComputed);
        out.Put(",\"standard_values\":null,\"part_stress\":null}");
    } else {
        out.Put("null,\"standard_values\":{");
        bool first = true;
        for (const TTableSection& section : aids.sections) {
            if (section.heading.key != "standard") continue;
            if (!first) out.Put(',');
            first = false;
            PutJsonString(out, section.key);
            out.Put(":[");
            for (std::size_t i = 0; i < section.rows.size(); ++i) {
                if (i > 0) out.Put(',');
                PutJsonSuggestion(out, section, section.rows[i]);
            }
            out.Put(']');
        }
        out.Put("},\"part_stress\":");
        PutJsonStress(out, *aids.Section("part_stress"));
        out.Put('}');
    }
    out.Put(",\"parts_table\":");
    // Already JSON, so it goes in as it is; PutJsonString would turn it into one long string.
    out.Put(TableJson(aids));
}

void WritePartsCsvHeader(TOutBuffer& out, bool standardValues) {
    out.Put(",parts_not_computed");
    PutStressHeader(out, 0, kFirstLaterStress);
    if (standardValues) {
        for (const TCsvSlot& slot : Slots()) {
            out.Put(',');
            out.Put(slot.name);
            out.Put(',');
            out.Put(slot.name);
            out.Put("_value");
            for (const std::string_view figure : SlotFigures(slot.section)) {
                for (const std::string_view end : {"", "_value"}) {
                    out.Put(',');
                    out.Put(slot.name);
                    out.Put('_');
                    out.Put(figure);
                    out.Put(end);
                }
            }
            out.Put(',');
            out.Put(slot.name);
            out.Put("_states");
        }
    }
    // Figures numbered from kFirstLaterStress on come after the slots, so the columns before them
    // keep their places.
    PutStressHeader(out, kFirstLaterStress, kStressCount);
}

void WritePartsCsvCells(TOutBuffer& out, const TResultTable& aids, bool standardValues) {
    out.Put(',');
    PutCsvCell(out, aids.notComputed);
    PutStressCells(out, aids, 0, kFirstLaterStress);
    if (standardValues) {
        for (const TCsvSlot& slot : Slots()) {
            const TTableRow* row = InSlot(aids, slot);
            // The box's own figure, then the others in their order, then the states.
            const std::size_t cells = 2 * (1 + SlotFigures(slot.section).size()) + 1;
            // Each cell writes its own comma first, so an empty slot is nothing but commas: 2 * (1
            // + 3) + 1 = 9 for r_sense, 2 * (1 + 4) + 1 = 11 for Lin.
            if (!row) {
                for (std::size_t c = 0; c < cells; ++c) out.Put(',');
                continue;
            }
            // The cells with values must be the box's own figure and then those of SlotFigures, in
            // that order and number, because the header took its names from there.
            for (const TTableCell& cell : row->cells) {
                if (!cell.HasValue()) continue;  // words: series, side, states
                out.Put(',');
                PutCsvCell(out, cell.text);
                out.Put(',');
                // Unlike in JSON, where it becomes null, a value that is not finite is written
                // here as inf or nan.
                out.PutDouble(cell.value);
            }
            out.Put(',');
            PutCsvCell(out, StatesCell(*row));
        }
    }
    PutStressCells(out, aids, kFirstLaterStress, kStressCount);
}
