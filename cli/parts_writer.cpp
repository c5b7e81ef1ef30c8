#include "parts_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "csv_writer.h"
#include "design_aids_text.h"
#include "json_writer.h"

TDesignAids AidsOf(const TDesignRun& run, bool standardValues) {
    // The aids follow the last pass: one that completed after an earlier one
    // failed has computed every result again.
    return ComputeDesignAids(run.Session(), run.Session().LastFault(), standardValues);
}

namespace {

using TSuggestions = std::vector<TSuggestion>;

const TSuggestions& SuggestionsFor(const TDesignAids& aids, TField box) {
    return box == TField::r_sense ? aids.standardValues.senseResistors
                                  : aids.standardValues.inductors;
}

// Rows of cells, each column as wide as its widest cell, two spaces apart.
void PutTable(TOutBuffer& out, const std::vector<std::vector<std::string>>& rows,
              std::string_view indent) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Columns(row[c]));
    }
    for (const auto& row : rows) {
        out.Put(indent);
        for (std::size_t c = 0; c < row.size(); ++c) {
            out.Put(row[c]);
            if (c + 1 < row.size()) out.PutPadding(row[c], widths[c] + 2);
        }
        out.Put('\n');
    }
}

void PutSuggestionTable(TOutBuffer& out, const TSuggestions& suggestions, TField box) {
    if (suggestions.empty()) {
        out.Put("    none\n");
        return;
    }
    std::vector<std::vector<std::string>> rows(1);
    rows[0] = {"series", "side"};
    for (const TAidFigure& figure : suggestions[0].figures)
        rows[0].emplace_back(FigureColumnTitle(figure.name));
    rows[0].emplace_back("states");
    for (const TSuggestion& s : suggestions) {
        std::vector<std::string> row{std::string(SeriesName(s.series)), std::string(s.side)};
        for (const TAidFigure& figure : s.figures) row.push_back(FigureCell(figure, box));
        row.push_back(SuggestionStatesText(s, ", "));
        rows.push_back(std::move(row));
    }
    PutTable(out, rows, "    ");
}

void PutLine(TOutBuffer& out, std::string_view line) {
    out.Put("  ");
    out.Put(line);
    out.Put('\n');
}

// {"text":"0.768 A","value":0.7678571428571428,"unit":"A"}
void PutJsonFigure(TOutBuffer& out, std::string_view text, double value, std::string_view unit) {
    out.Put("{\"text\":");
    PutJsonString(out, text);
    out.Put(",\"value\":");
    if (std::isfinite(value)) {
        out.PutDouble(value);
    } else {
        out.Put("null");
    }
    out.Put(",\"unit\":");
    PutJsonString(out, unit);
    out.Put('}');
}

void PutJsonSuggestion(TOutBuffer& out, const TSuggestion& s) {
    out.Put("{\"series\":");
    PutJsonString(out, SeriesName(s.series));
    out.Put(",\"side\":");
    PutJsonString(out, s.side);
    out.Put(",\"value\":");
    out.PutDouble(s.value);
    out.Put(",\"typed\":");
    PutJsonString(out, s.typed);
    out.Put(",\"figures\":{");
    for (std::size_t i = 0; i < s.figures.size(); ++i) {
        if (i > 0) out.Put(',');
        PutJsonString(out, s.figures[i].name);
        out.Put(':');
        PutJsonFigure(out, s.figures[i].text, s.figures[i].value, s.figures[i].unit);
    }
    out.Put("},\"states\":{");
    for (std::size_t i = 0; i < s.states.size(); ++i) {
        if (i > 0) out.Put(',');
        PutJsonString(out, FieldName(s.states[i].first));
        out.Put(':');
        PutJsonString(out, StateName(s.states[i].second));
    }
    out.Put("}}");
}

void PutJsonStress(TOutBuffer& out, const TPartStress& stress) {
    out.Put('{');
    std::string_view part;
    for (int i = 0; i < kStressCount; ++i) {
        const auto figure = static_cast<TStress>(i);
        const TStressFacts& facts = Facts(figure);
        if (facts.part != part) {
            if (!part.empty()) out.Put("},");
            part = facts.part;
            PutJsonString(out, part);
            out.Put(":{");
        } else {
            out.Put(',');
        }
        PutJsonString(out, facts.quantity);
        out.Put(':');
        PutJsonFigure(out, stress.Text(figure), stress.Value(figure), facts.unit);
    }
    out.Put("}}");
}

// The csv slots of the standard values: each a place for one suggestion.
struct TCsvSlot {
    TField box;
    TSeries series;
    std::string_view side;
    int rank;  // 1 the nearest on its side; 0 for the only one of a sense resistor
    std::string name;
};

std::vector<TCsvSlot> MakeSlots() {
    std::vector<TCsvSlot> slots;
    for (TSeries series : {TSeries::E24, TSeries::E96})
        for (std::string_view side : {"below", "above"})
            slots.push_back({TField::r_sense, series, side, 0,
                             "r_sense_" + std::string(SeriesName(series)) + "_" + std::string(side)});
    for (TSeries series : {TSeries::E6, TSeries::E12})
        for (std::string_view side : {"below", "above"})
            for (int rank = 1; rank <= 3; ++rank)
                slots.push_back({TField::Lin, series, side, rank,
                                 "Lin_" + std::string(SeriesName(series)) + "_" + std::string(side) +
                                     std::to_string(rank)});
    return slots;
}

const std::vector<TCsvSlot>& Slots() {
    static const std::vector<TCsvSlot> kSlots = MakeSlots();
    return kSlots;
}

// The figures of a slot after its box: the same for every suggestion of a box.
std::vector<std::string_view> SlotFigures(TField box) {
    if (box == TField::r_sense) return {"i_led_real", "deviation", "f_mic3201"};
    return {"f_mic3201", "t_pwm", "i_led_pp", "i_sense_peak"};
}

// A sense resistor equal to R_sense_calc takes the slot below.
const TSuggestion* InSlot(const TDesignAids& aids, const TCsvSlot& slot) {
    int rank = 0;
    for (const TSuggestion& s : SuggestionsFor(aids, slot.box)) {
        const bool side = s.side == slot.side || (s.side == "equal" && slot.side == "below");
        if (s.series != slot.series || !side) continue;
        if (++rank >= slot.rank) return &s;
    }
    return nullptr;
}

}  // namespace

void WritePartsJson(TOutBuffer& out, const TDesignAids& aids) {
    out.Put(",\"parts\":{\"not_computed\":");
    if (!aids.Computed()) {
        PutJsonString(out, aids.notComputed);
        out.Put(",\"standard_values\":null,\"part_stress\":null}");
        return;
    }
    out.Put("null,\"standard_values\":{");
    for (const TField box : {TField::r_sense, TField::Lin}) {
        if (box == TField::Lin) out.Put(',');
        PutJsonString(out, FieldName(box));
        out.Put(":[");
        const TSuggestions& suggestions = SuggestionsFor(aids, box);
        for (std::size_t i = 0; i < suggestions.size(); ++i) {
            if (i > 0) out.Put(',');
            PutJsonSuggestion(out, suggestions[i]);
        }
        out.Put(']');
    }
    out.Put("},\"part_stress\":");
    PutJsonStress(out, aids.stress);
    out.Put('}');
}

void WritePartsCsvHeader(TOutBuffer& out, bool standardValues) {
    out.Put(",parts_not_computed");
    for (int i = 0; i < kStressCount; ++i) {
        const std::string_view name = Facts(static_cast<TStress>(i)).name;
        out.Put(',');
        out.Put(name);
        out.Put(',');
        out.Put(name);
        out.Put("_value");
    }
    if (!standardValues) return;
    for (const TCsvSlot& slot : Slots()) {
        out.Put(',');
        out.Put(slot.name);
        out.Put(',');
        out.Put(slot.name);
        out.Put("_value");
        for (const std::string_view figure : SlotFigures(slot.box)) {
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

void WritePartsCsvCells(TOutBuffer& out, const TDesignAids& aids, bool standardValues) {
    out.Put(',');
    PutCsvCell(out, aids.notComputed);
    for (int i = 0; i < kStressCount; ++i) {
        out.Put(',');
        if (aids.Computed()) PutCsvCell(out, aids.stress.Text(static_cast<TStress>(i)));
        out.Put(',');
        if (aids.Computed()) out.PutDouble(aids.stress.values[i]);
    }
    if (!standardValues) return;
    for (const TCsvSlot& slot : Slots()) {
        const TSuggestion* s = aids.Computed() ? InSlot(aids, slot) : nullptr;
        // The box's own figure, then the others in their order, then the states.
        const std::size_t cells = 2 * (1 + SlotFigures(slot.box).size()) + 1;
        if (!s) {
            for (std::size_t c = 0; c < cells; ++c) out.Put(',');
            continue;
        }
        for (const TAidFigure& figure : s->figures) {
            out.Put(',');
            PutCsvCell(out, figure.text);
            out.Put(',');
            out.PutDouble(figure.value);
        }
        out.Put(',');
        PutCsvCell(out, SuggestionStatesText(*s, "; "));
    }
}

void WritePartsText(TOutBuffer& out, const TDesignRun& run, const TDesignAids& aids) {
    out.Put("Standard values\n");
    if (!aids.Computed()) {
        PutLine(out, aids.notComputed);
    } else {
        out.Put("  Sense resistor: E24 and E96 next to R_sense_calc ");
        out.Put(run.Text(TField::r_sense_calc));
        out.Put(", within 0.85 to 1.15 times it\n");
        PutSuggestionTable(out, aids.standardValues.senseResistors, TField::r_sense);
        out.Put("  Inductor: E6 and E12 around L ");
        out.Put(run.Text(TField::Lin));
        out.Put(" µH, up to three a side keeping f_mic3201 within 20 kHz to 1 MHz\n");
        PutSuggestionTable(out, aids.standardValues.inductors, TField::Lin);
    }
    out.Put("Part stress (first order, ideal parts)\n");
    if (!aids.Computed()) {
        PutLine(out, aids.notComputed);
        out.EndRecord();
        return;
    }
    std::vector<std::vector<std::string>> rows;
    std::size_t numberWidth = 0;
    for (int i = 0; i < kStressCount; ++i) {
        const auto figure = static_cast<TStress>(i);
        const TStressFacts& facts = Facts(figure);
        rows.push_back({std::string(facts.name), std::string(facts.meaning),
                        FormatFloat(facts.pattern, aids.stress.Value(figure), aids.stress.separator)});
        numberWidth = std::max(numberWidth, rows.back()[2].size());
    }
    for (int i = 0; i < kStressCount; ++i) {  // numbers to the right, then the unit
        std::string& number = rows[i][2];
        number.insert(0, numberWidth - number.size(), ' ');
        number.append(" ").append(Facts(static_cast<TStress>(i)).unit);
    }
    PutTable(out, rows, "  ");
    out.Put("  (switching losses and the chip's supply current are not included)\n");
    out.EndRecord();
}
