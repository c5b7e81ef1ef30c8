#include <gtest/gtest.h>

#include "design_fixture.h"
#include "loop_delay.h"
#include "simulation_comparison.h"
#include "worked_designs.h"

namespace {

// The default design after one pass: V_L_on 4.7925 V, V_L_off 7.5975 V,
// L 47 µH, so S_on = 4.7925/47 and S_off = 7.5975/47 A/µs; the ideal ripple
// runs from 0.18/0.28 to 0.215/0.28 A.
struct TDefaultDesign : TPassedDesign {
    TDefaultDesign() : TPassedDesign({}) {}
    static constexpr double S_on = 4.7925 / 47, S_off = 7.5975 / 47;
};

TEST(LoopDelay, DefaultDesignAt100nsMovesEachFigureAsWorkedOutByHand) {
    const TDefaultDesign design;
    const double t_d = 0.1;  // µs
    const TDelayedFigures d = ComputeDelayedFigures(design.state, t_d);
    ASSERT_TRUE(d.notComputed.empty());
    const double S_on = TDefaultDesign::S_on, S_off = TDefaultDesign::S_off;
    const double pp = 0.035 / 0.28 + t_d * (S_on + S_off);
    EXPECT_NEAR(d.I_peak, 0.215 / 0.28 + S_on * t_d, 1e-12);
    EXPECT_NEAR(d.I_valley, 0.18 / 0.28 - S_off * t_d, 1e-12);
    EXPECT_NEAR(d.I_pp, pp, 1e-12);
    EXPECT_NEAR(d.I_pp, d.I_peak - d.I_valley, 1e-12);
    EXPECT_NEAR(d.I_avg, (d.I_peak + d.I_valley) / 2, 1e-12);
    // One period is the new ripple up at S_on and down at S_off.
    EXPECT_NEAR(d.f, 1000 / (pp / S_on + pp / S_off), 1e-9);
    EXPECT_NEAR(d.f, 413.0928, 1e-4);
}

// Without delay the figures are the pass's own: the slopes and the
// frequency from the ripple agree with the pass's frequency formula.
TEST(LoopDelay, NoDelayGivesTheIdealFigures) {
    for (const worked::TTyped& typed :
         {worked::TTyped{}, worked::TTyped{{TField::u_led, "0"}}, worked::TTyped{{TField::u_in, "20"}, {TField::Lin, "330"}},
          worked::TTyped{{TField::i_led, "0.001"}, {TField::r_sense, "200"}, {TField::Lin, "22000"}}}) {
        const TPassedDesign design(typed);
        const TDelayedFigures d = ComputeDelayedFigures(design.state, 0);
        ASSERT_TRUE(d.notComputed.empty());
        EXPECT_DOUBLE_EQ(d.I_peak, design.state.I_sense_peak);
        EXPECT_DOUBLE_EQ(d.I_pp, design.state.I_led_pp);
        EXPECT_DOUBLE_EQ(d.I_avg, design.state.I_led_actual);
        EXPECT_NEAR(d.f / design.state.f_mic3201, 1, 1e-12);
    }
}

TEST(LoopDelay, ArithmeticFaultIsNotComputed) {
    TDesignState state;  // never passed: L 47 but every result 0
    state.L = 0;
    const TDelayedFigures d = ComputeDelayedFigures(state, 0.06);
    EXPECT_FALSE(d.notComputed.empty());
    const TFigureTable table = DelayTable(state, d);
    EXPECT_EQ(table.notComputed, d.notComputed);
    EXPECT_TRUE(table.rows.empty());
}

TEST(FigureTable, DelayTableHoldsIdealBesideDelayed) {
    const TDefaultDesign design;
    const TFigureTable table = DelayTable(design.state, ComputeDelayedFigures(design.state, 0.06));
    EXPECT_EQ(table.caption, "Loop delay 60 ns, first order");
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columns[1].title, "with 60 ns delay");
    for (const TFigureRow& row : table.rows) ASSERT_EQ(row.cells.size(), 2u) << row.name;
    EXPECT_EQ(table.rows[4].name, "f_mic3201");
    EXPECT_DOUBLE_EQ(*table.rows[4].cells[0], design.state.f_mic3201);
    EXPECT_LT(*table.rows[4].cells[1], *table.rows[4].cells[0]);  // a longer ripple, a lower frequency
}

// The difference column is the simulated figure's distance from the
// delayed figure when a delay is given, else from the ideal one; a
// measurement that failed leaves its cells empty.
TEST(FigureTable, SimulationTableDifferences) {
    const TDefaultDesign design;
    const TSimulatedFigures sim{0.7, std::nullopt, 510, 61.3196125907990};
    const TFigureTable ideal = SimulationTable(design.state, nullptr, sim);
    ASSERT_EQ(ideal.columns.size(), 3u);
    EXPECT_NEAR(*ideal.rows[0].cells[2], 100 * (0.7 - 0.7053571428571428) / 0.7053571428571428, 1e-9);
    EXPECT_FALSE(ideal.rows[1].cells[1].has_value());
    EXPECT_FALSE(ideal.rows[1].cells[2].has_value());
    EXPECT_NEAR(*ideal.rows[2].cells[2], 100 * (510 - design.state.f_mic3201) / design.state.f_mic3201, 1e-9);
    EXPECT_NEAR(*ideal.rows[3].cells[2], 0, 1e-9);

    const TDelayedFigures delayed = ComputeDelayedFigures(design.state, 0.1);
    const TFigureTable withDelay = SimulationTable(design.state, &delayed, sim);
    ASSERT_EQ(withDelay.columns.size(), 4u);
    EXPECT_EQ(withDelay.columns[1].key, "delayed");
    EXPECT_NEAR(*withDelay.rows[2].cells[3], 100 * (510 - delayed.f) / delayed.f, 1e-9);
}

}  // namespace
