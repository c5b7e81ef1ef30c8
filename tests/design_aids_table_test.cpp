#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "design_aids_table.h"
#include "result_table.h"
#include "worked_designs.h"

namespace {

using F = TField;
using worked::TTyped;

struct TAidsOf {
    TDesignSession session;
    TDesignAids aids;
    TResultTable table;

    explicit TAidsOf(const TTyped& typed) {
        for (const auto& [box, text] : typed) session.Type(box, text);
        aids = ComputeDesignAids(session, session.PressEnter());
        table = DesignAidsTable(session, aids);
    }
};

const std::vector<TTyped> kDesigns{
    worked::kDefault, worked::kThreeWhiteLeds, {{F::i_led, "0"}}, {{F::Lin, "1"}},
    {{F::u_in, "20"}, {F::u_led, "0"}, {F::i_led, "0"}}, {{F::Lin, "3000"}, {F::i_led, "0.001"}}};

// The cell of a row under the column with that key.
const TTableCell& Cell(const TTableSection& section, const TTableRow& row, std::string_view column) {
    for (std::size_t c = 0; c < section.columns.size(); ++c)
        if (section.columns[c].key == column) return row.cells[c];
    ADD_FAILURE() << "no column " << column;
    return row.cells[0];
}

// Every inductor the aids suggest stands in exactly one row, whose series
// names every series it was found in and whose slots give its rank on its
// side in each; no value stands twice on a side; each side nearest first.
TEST(DesignAidsTable, EachInductorOnceNamingItsSeries) {
    for (const TTyped& typed : kDesigns) {
        const TAidsOf a(typed);
        const TTableSection& section = *a.table.Section("Lin");
        std::set<std::pair<std::string, double>> seen;
        std::map<std::string, int> ranks;
        for (const TSuggestion& s : a.aids.standardValues.inductors) {
            const std::string series(SeriesName(s.series));
            const std::string slot = series + "_" + std::string(s.side) +
                                     std::to_string(++ranks[series + std::string(s.side)]);
            int rows = 0;
            for (const TTableRow& row : section.rows) {
                if (Cell(section, row, "Lin").value != s.value || Cell(section, row, "side").text != s.side) continue;
                ++rows;
                EXPECT_NE(std::string::npos, Cell(section, row, "series").text.find(series));
                EXPECT_NE(row.csvSlots.end(), std::find(row.csvSlots.begin(), row.csvSlots.end(), slot)) << slot;
            }
            EXPECT_EQ(1, rows) << s.value;
        }
        double last = 0;
        std::string_view side = "below";
        for (const TTableRow& row : section.rows) {
            const double value = Cell(section, row, "Lin").value;
            EXPECT_TRUE(seen.emplace(Cell(section, row, "side").text, value).second) << value;
            if (Cell(section, row, "side").text != side) {
                side = "above";
                last = 0;
            } else if (last != 0) {
                EXPECT_TRUE(side == "below" ? value < last : value > last) << value;
            }
            last = value;
            EXPECT_EQ(row.csvSlots.size(), 1 + static_cast<std::size_t>(std::count(Cell(section, row, "series").text.begin(), Cell(section, row, "series").text.end(), ',')));
        }
    }
}

// The default design: 33 and 68 µH are in both series and stand once each.
TEST(DesignAidsTable, DefaultDesignsInductors) {
    const TAidsOf a(worked::kDefault);
    const TTableSection& section = *a.table.Section("Lin");
    std::vector<std::string> rows;
    for (const TTableRow& row : section.rows)
        rows.push_back(row.cells[0].text + " " + row.cells[1].text + " " + row.cells[2].Shown());
    EXPECT_EQ((std::vector<std::string>{"E12 below 39.0 µH", "E6, E12 below 33.0 µH", "E12 below 27.0 µH",
                                        "E12 above 56.0 µH", "E6, E12 above 68.0 µH", "E12 above 82.0 µH",
                                        "E6 above 100.0 µH", "E6 above 150.0 µH"}),
              rows);
    EXPECT_EQ((std::vector<std::string>{"E6_below1", "E12_below2"}), section.rows[1].csvSlots);
}

// The json of --parts gives a suggestion's typed text as its box's cell: the
// box shows what was typed, in every design.
TEST(DesignAidsTable, ABoxShowsTheTextTypedIntoIt) {
    for (const TTyped& typed : kDesigns) {
        const TAidsOf a(typed);
        for (const auto* list : {&a.aids.standardValues.senseResistors, &a.aids.standardValues.inductors})
            for (const TSuggestion& s : *list) {
                EXPECT_EQ(s.typed, s.figures[0].text);
                EXPECT_EQ(s.value, s.figures[0].value);
            }
    }
}

// The part stress in table order, part by part, each a figure with its unit;
// ratings read as round numbers.
TEST(DesignAidsTable, PartStressRows) {
    const TAidsOf a(worked::kDefault);
    const TTableSection& section = *a.table.Section("part_stress");
    EXPECT_EQ("Part stress", section.heading.title);
    EXPECT_EQ(std::string::npos, section.caption.find("Part stress"));  // not its heading again
    ASSERT_EQ(static_cast<std::size_t>(kStressCount), section.rows.size());
    std::vector<std::string_view> groups;
    for (std::size_t i = 0; i < section.rows.size(); ++i) {
        const TTableRow& row = section.rows[i];
        const TStressFacts& facts = Facts(kStressTableOrder[i]);
        EXPECT_EQ(facts.part, row.group);
        EXPECT_EQ(facts.quantity, row.key);
        EXPECT_EQ(facts.name, row.cells[0].text);
        EXPECT_EQ(a.aids.stress.Value(kStressTableOrder[i]), row.cells[2].value);
        EXPECT_EQ(facts.unit, row.cells[2].unit);
        if (groups.empty() || groups.back() != row.group) groups.push_back(row.group);
    }
    // A part's rows stand together: json groups them under one key.
    EXPECT_EQ(std::set<std::string_view>(groups.begin(), groups.end()).size(), groups.size());
    const auto text = [&section](std::string_view name) {
        for (const TTableRow& row : section.rows)
            if (row.cells[0].text == name) return row.cells[2].text;
        return std::string();
    };
    EXPECT_EQ("0.5 W", text("sense_resistor_rating"));
    EXPECT_EQ("20 V", text("diode_reverse_rating"));
    EXPECT_EQ("0.344 A", text("input_capacitor_rms_current"));
}

// The last pass counts: a pass that completed after an earlier one failed
// has computed every result again; one that failed leaves stale results.
// Not computed, the table keeps its headings and says why, with no rows.
TEST(DesignAidsTable, TheLastPassCounts) {
    TDesignSession session;
    TBoxTexts texts;
    texts[static_cast<int>(F::i_led)] = "1";
    texts[static_cast<int>(F::u_in)] = "-0.3";
    ASSERT_FALSE(session.TypeDesign(texts).empty());
    const TResultTable faulted = DesignAidsTable(session);
    EXPECT_EQ("not computed: the pass stopped on an arithmetic error", faulted.notComputed);
    ASSERT_EQ(3u, faulted.sections.size());
    for (const TTableSection& section : faulted.sections) EXPECT_TRUE(section.rows.empty()) << section.key;

    texts[static_cast<int>(F::u_f)] = "0.5";
    ASSERT_FALSE(session.TypeDesign(texts).empty());  // u_in's pass divides by zero
    const TResultTable completed = DesignAidsTable(session);
    EXPECT_TRUE(completed.Computed());
    EXPECT_EQ(static_cast<std::size_t>(kStressCount), completed.Section("part_stress")->rows.size());
    EXPECT_FALSE(completed.Section("r_sense")->rows.empty());
    // Without the standard values, the part stress only.
    const TResultTable stressOnly = DesignAidsTable(session, false);
    EXPECT_TRUE(stressOnly.Section("Lin")->rows.empty());
    EXPECT_EQ(static_cast<std::size_t>(kStressCount), stressOnly.Section("part_stress")->rows.size());
}

// The table's JSON: texts escaped, a cell of words has a null value, a box's
// figure is shown with the unit beside it.
TEST(TableJson, CellsAsTheTableShowsThem) {
    TResultTable table;
    table.caption = "say \"hi\"\n";
    TTableSection section{"s", {"h", "Heading"}, "caption", {{"k", "K", "V", true}}, {}, "note"};
    TTableRow row;
    row.cells.push_back({"1.50", 1.5, "V", true});
    row.cells.emplace_back().text = "words";
    section.rows.push_back(row);
    table.sections.push_back(section);
    EXPECT_EQ(
        "{\"caption\":\"say \\\"hi\\\"\\u000a\",\"notComputed\":null,\"sections\":[{\"key\":\"s\","
        "\"heading\":{\"key\":\"h\",\"title\":\"Heading\"},\"caption\":\"caption\","
        "\"columns\":[{\"key\":\"k\",\"title\":\"K\",\"unit\":\"V\"}],"
        "\"rows\":[{\"key\":\"\",\"group\":\"\",\"cells\":["
        "{\"text\":\"1.50\",\"value\":1.5,\"unit\":\"V\",\"shown\":\"1.50 V\"},"
        "{\"text\":\"words\",\"value\":null,\"unit\":\"\",\"shown\":\"words\"}]}],"
        "\"note\":\"note\",\"none\":\"none\"}],\"note\":\"\"}",
        TableJson(table));
    table.notComputed = "not computed: why";
    EXPECT_NE(std::string::npos, TableJson(table).find("\"notComputed\":\"not computed: why\""));
}

}  // namespace
