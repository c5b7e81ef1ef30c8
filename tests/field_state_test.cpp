// What each check's colour means: a value replaced, a value kept but
// flagged, one out of range, and what a pass that failed did not reach.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "design_fixture.h"
#include "fp_error.h"
#include "recalculate.h"

namespace {

using F = TField;
using S = TFieldState;

struct TStateCase {
    const char* name;
    std::vector<std::pair<F, std::string>> typed;
    std::map<F, S> states;  // every other field normal
};

void PrintTo(const TStateCase& c, std::ostream* os) { *os << c.name; }

class FieldStates : public testing::TestWithParam<TStateCase> {};

TEST_P(FieldStates, EachColourMeansOneThing) {
    const TStateCase& c = GetParam();
    const TPassedDesign d(c.typed);
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<F>(i);
        const S expected = c.states.contains(field) ? c.states.at(field) : S::Normal;
        EXPECT_EQ(StateName(expected), StateName(d.view.State(field))) << FieldName(field);
        // The window's colour is as it was: fuchsia for both replaced and flagged.
        const bool fuchsia = expected == S::Replaced || expected == S::Flagged;
        EXPECT_EQ(fuchsia, d.view.Color(field) == TColor::clFuchsia) << FieldName(field);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FieldStates,
    testing::Values(
        TStateCase{"StartUp", {}, {}},
        TStateCase{"NoLedsFlagged", {{F::u_led, "0"}}, {{F::u_led, S::Flagged}}},
        TStateCase{"IdealDiodeReplaced", {{F::u_f, "0"}}, {{F::u_f, S::Replaced}}},
        TStateCase{"CurrentAbove1AReplaced", {{F::i_led, "1.5"}},
                   {{F::i_led, S::Replaced}, {F::r_sense, S::Replaced}}},
        TStateCase{"SenseResistorOffReplaced", {{F::r_sense, "0.5"}}, {{F::r_sense, S::Replaced}}},
        // A supply the pass changes leaves the proposal from the one typed.
        TStateCase{"SupplyBelow6Replaced", {{F::u_in, "5"}}, {{F::u_in, S::Replaced}, {F::L_calc, S::Stale}}},
        TStateCase{"LedsNeedMoreThan20VOutOfRange", {{F::u_led, "20"}},
                   {{F::u_in, S::OutOfRange}, {F::L_calc, S::Stale}}},
        TStateCase{"SenseResistorZeroTypedIsRedThenReplaced", {{F::r_sense, "0"}}, {{F::r_sense, S::Replaced}}},
        TStateCase{"InductanceFarOffReplaced", {{F::Lin, "5000"}}, {{F::Lin, S::Replaced}}},
        // 1000 to 1150 kHz: L is kept, only marked.
        TStateCase{"FrequencyAbove1MHzFlagsL",
                   {{F::u_led, "9.6"}, {F::Lin, "22"}, {F::u_in, "14"}},
                   {{F::Lin, S::Flagged}, {F::f_mic3201, S::Flagged}}},
        // Above 1150 kHz the L for 1.15 MHz is taken.
        TStateCase{"FrequencyAbove1150kHzReplacesL", {{F::Lin, "10"}},
                   {{F::Lin, S::Replaced}, {F::f_mic3201, S::Flagged}}},
        TStateCase{"FrequencyBelow15kHzReplacesL", {{F::Lin, "2000"}},
                   {{F::Lin, S::Replaced}, {F::f_mic3201, S::Flagged}}}),
    [](const testing::TestParamInfo<TStateCase>& info) { return info.param.name; });

// The proposal is computed from V_in as typed, before its test raises it;
// the numbers stay as the window shows them, the state and note say so.
TEST(FieldStates, AProposalFromASupplyThePassRaisedIsStale) {
    const TPassedDesign raised({{F::u_led, "9.6"}, {F::i_led, "0.35"}, {F::u_in, "5"}});
    EXPECT_EQ(S::Stale, raised.view.State(F::L_calc));
    EXPECT_EQ("from V_in as typed, 5.00 V; the next pass uses 10.42 V",
              StaleProposalNote(raised.state, TDecimalSeparator()));
    EXPECT_EQ("from V_in as typed, 5,00 V; the next pass uses 10,42 V",
              StaleProposalNote(raised.state, TDecimalSeparator(",")));
    // The next pass proposes from the raised supply: no longer stale.
    const TPassedDesign again({{F::u_led, "9.6"}, {F::i_led, "0.35"}, {F::u_in, "10.42"}});
    EXPECT_EQ(S::Normal, again.view.State(F::L_calc));
    EXPECT_EQ(raised.view.texts[static_cast<int>(F::u_in)], again.view.texts[static_cast<int>(F::u_in)]);
}

TEST(FieldStates, WhatAFailedPassDidNotWriteIsNotComputed) {
    TDesignFixture d;
    d.Type(F::u_in, "1e308");
    EXPECT_THROW(Recalculate(d.state, d.view), EFloatingPointError);
    // Written before the overflow: the LED and diode boxes.
    for (const F reached : {F::u_led, F::u_f}) EXPECT_EQ(S::Normal, d.view.State(reached));
    for (const F stopped : {F::u_in, F::r_sense, F::Lin, F::L_calc, F::f_mic3201, F::T_b})
        EXPECT_EQ(S::NotComputed, d.view.State(stopped)) << FieldName(stopped);
}

// A page or session goes on after an error box: the next pass that runs to
// its end computes every field again.
TEST(FieldStates, ACompletedPassAfterAFailedOneComputesEveryField) {
    TDesignFixture d;
    d.Type(F::u_in, "1e308");
    EXPECT_THROW(Recalculate(d.state, d.view), EFloatingPointError);
    d.Type(F::u_in, "12");
    Recalculate(d.state, d.view);
    for (int i = 0; i < kFieldCount; ++i)
        EXPECT_EQ(S::Normal, d.view.State(static_cast<F>(i))) << FieldName(static_cast<F>(i));
}

// A supply the pass raised, then found too high for the chip: red, and
// still known as replaced in that pass.
TEST(FieldStates, ReplacedThenOutOfRangeIsKnownForThePass) {
    TDesignFixture d;
    d.Type(F::u_led, "20");
    Recalculate(d.state, d.view);
    EXPECT_EQ(S::OutOfRange, d.view.State(F::u_in));
    EXPECT_TRUE(d.view.ReplacedInPass(F::u_in));
    EXPECT_FALSE(d.view.ReplacedInPass(F::u_led));
    d.Type(F::u_led, "6.8");
    d.Type(F::u_in, "12");
    Recalculate(d.state, d.view);
    EXPECT_FALSE(d.view.ReplacedInPass(F::u_in));  // a new pass, nothing replaced
}

}  // namespace
