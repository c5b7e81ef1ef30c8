#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "design_aids.h"
#include "design_fixture.h"
#include "recalculate.h"
#include "worked_designs.h"

namespace {

using F = TField;
using worked::TTyped;

// The aids of the same design, typed into a session.
TDesignAids AidsOf(const TTyped& typed, TDecimalSeparator separator = {}) {
    TDesignSession session(separator);
    for (const auto& [box, text] : typed) session.Type(box, text);
    const std::string fault = session.PressEnter();
    return ComputeDesignAids(session, fault);
}

// The shortest text of a value, as a user types it: "0.27", "33".
std::string Shortest(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

struct TExpected {
    F box;
    TSeries series;
    std::string_view side;
    double value;
};

std::vector<TExpected> Listed(const TDesignAids& aids) {
    std::vector<TExpected> listed;
    for (const auto* list : {&aids.standardValues.senseResistors, &aids.standardValues.inductors})
        for (const TSuggestion& s : *list) listed.push_back({s.box, s.series, s.side, s.value});
    return listed;
}

bool operator==(const TExpected& a, const TExpected& b) {
    return a.box == b.box && a.series == b.series && a.side == b.side && a.value == b.value;
}

void PrintTo(const TExpected& e, std::ostream* os) {
    *os << FieldName(e.box) << ' ' << SeriesName(e.series) << ' ' << e.side << ' ' << e.value;
}

// 0.282 ohm lies between E24 0.27 and 0.30, E96 0.280 and 0.287, all within
// 15 %. 47 µH switches at 500 kHz and f goes as 1/L: 22 µH would be 1068 kHz,
// so below 47 only 33 (E6) or 39, 33, 27 (E12) stay under 1 MHz.
TEST(StandardValues, DefaultDesign) {
    const auto R = F::r_sense, L = F::Lin;
    const std::vector<TExpected> expected{
        {R, TSeries::E24, "below", 0.27}, {R, TSeries::E24, "above", 0.3},
        {R, TSeries::E96, "below", 0.28}, {R, TSeries::E96, "above", 0.287},
        {L, TSeries::E6, "below", 33},    {L, TSeries::E6, "above", 68},
        {L, TSeries::E6, "above", 100},   {L, TSeries::E6, "above", 150},
        {L, TSeries::E12, "below", 39},   {L, TSeries::E12, "below", 33},
        {L, TSeries::E12, "below", 27},   {L, TSeries::E12, "above", 56},
        {L, TSeries::E12, "above", 68},   {L, TSeries::E12, "above", 82},
    };
    EXPECT_EQ(expected, Listed(AidsOf(worked::kDefault)));
}

// Three white LEDs switch at 285 kHz with 47 µH: 15 µH gives 892 kHz, 10 µH
// would give 1338 kHz.
TEST(StandardValues, ThreeWhiteLedsInductorsBelow) {
    const TDesignAids aids = AidsOf(worked::kThreeWhiteLeds);
    std::vector<double> below;
    for (const TSuggestion& s : aids.standardValues.inductors)
        if (s.series == TSeries::E6 && s.side == "below") below.push_back(s.value);
    EXPECT_EQ((std::vector<double>{33, 22, 15}), below);
}

// At 1 mA the pass proposes 197.5 ohm and an inductance switching at 1 MHz:
// no smaller inductor is offered, and 200 ohm (within 15 %) is offered with
// the replacements its pass makes.
TEST(StandardValues, CurrentAtItsFloor) {
    const TDesignAids aids = AidsOf({{F::i_led, "0"}});
    ASSERT_TRUE(aids.Computed());
    for (const TSuggestion& s : aids.standardValues.inductors) EXPECT_EQ("above", s.side) << s.value;
    ASSERT_FALSE(aids.standardValues.senseResistors.empty());
    const TSuggestion& e24above = aids.standardValues.senseResistors[1];
    EXPECT_EQ(200, e24above.value);
    // 1000 to 1150 kHz: L kept, it and the frequency flagged.
    EXPECT_EQ((std::vector<std::pair<F, TFieldState>>{{F::Lin, TFieldState::Flagged},
                                                      {F::f_mic3201, TFieldState::Flagged}}),
              e24above.states);
}

struct TNamedDesign {
    const char* name;
    TTyped typed;
};

void PrintTo(const TNamedDesign& c, std::ostream* os) { *os << c.name; }

class SuggestionsOfWorkedDesign : public testing::TestWithParam<TNamedDesign> {};

// Each suggestion shows what the window shows after typing its value into
// the box of the same design and leaving the box.
TEST_P(SuggestionsOfWorkedDesign, EqualTypingTheValueAndLeavingTheBox) {
    const TDesignAids aids = AidsOf(GetParam().typed);
    ASSERT_TRUE(aids.Computed());
    int compared = 0;
    for (const auto* list : {&aids.standardValues.senseResistors, &aids.standardValues.inductors}) {
        for (const TSuggestion& s : *list) {
            TPassedDesign typed(GetParam().typed);
            typed.Type(s.box, Shortest(s.value));
            BoxExit(typed.state, typed.view, s.box, typed.view.Text(s.box));
            EXPECT_EQ(s.value, Value(typed.state, s.box));
            for (const TAidFigure& figure : s.figures) {
                if (figure.name == "deviation") {
                    const double wanted = typed.state.I_led;
                    EXPECT_DOUBLE_EQ(100 * (typed.state.I_led_actual - wanted) / wanted, figure.value);
                    continue;
                }
                int f = 0;
                while (FieldName(static_cast<F>(f)) != figure.name) ++f;
                EXPECT_EQ(typed.view.Text(static_cast<F>(f)), figure.text) << s.value;
                EXPECT_EQ(Value(typed.state, static_cast<F>(f)), figure.value) << s.value;
            }
            std::vector<std::pair<F, TFieldState>> states;
            for (int f = 0; f < kFieldCount; ++f)
                if (const TFieldState st = typed.view.State(static_cast<F>(f));
                    st != TFieldState::Normal)
                    states.emplace_back(static_cast<F>(f), st);
            EXPECT_EQ(states, s.states) << s.value;
            ++compared;
        }
    }
    EXPECT_GE(compared, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SuggestionsOfWorkedDesign,
    testing::Values(
        TNamedDesign{"Default", worked::kDefault},
        TNamedDesign{"ThreeWhiteLeds", worked::kThreeWhiteLeds},
        TNamedDesign{"OneAmpere", worked::kOneAmpere},
        TNamedDesign{"NearOneMegahertz", worked::kNearOneMegahertz},
        TNamedDesign{"NearTwentyKilohertz", worked::kNearTwentyKilohertz}),
    [](const auto& info) { return std::string(info.param.name); });

// Designs at the floors and bounds the pass enforces: every figure finite,
// every suggestion kept by its pass and within its limits.
TEST(DesignAids, FloorsAndBoundsGiveFiniteFiguresWithinLimits) {
    const std::vector<TTyped> designs{
        {{F::i_led, "0"}},                                  // I_led at its floor, 1 mA
        {{F::Lin, "99999"}},                                // L replaced by the proposal
        {{F::Lin, "1"}},                                    // above 1.15 MHz: 0.88 L_1MHz
        {{F::u_led, "0"}},                                  // no LEDs: no LED power
        {{F::u_in, "20"}, {F::u_led, "0"}, {F::i_led, "0"}},  // no LEDs at 1 mA from 20 V
        {{F::u_led, "18"}, {F::i_led, "1"}},                // supply raised above 20 V
        {{F::Lin, "3000"}, {F::i_led, "0.001"}},            // well below 20 kHz
    };
    for (const TTyped& typed : designs) {
        const TPassedDesign d(typed);
        const TDesignAids aids = AidsOf(typed);
        const std::string name = FieldName(typed[0].first).data() + std::string("=") + typed[0].second;
        ASSERT_TRUE(aids.Computed()) << name;
        for (double v : aids.stress.values) EXPECT_TRUE(std::isfinite(v) && v >= 0) << name;
        for (const TSuggestion& s : aids.standardValues.senseResistors) {
            const double ratio = s.value / d.state.R_sense_calc;
            EXPECT_TRUE(ratio >= 0.85 && ratio <= 1.15) << name << " " << s.value;
        }
        for (const TSuggestion& s : aids.standardValues.inductors) {
            const double f = s.figures[1].value;
            EXPECT_TRUE(f >= 20 && f <= 1000) << name << " " << s.value << " " << f;
            for (const auto& [field, state] : s.states) EXPECT_NE(F::Lin, field) << name;
        }
        for (const auto* list : {&aids.standardValues.senseResistors, &aids.standardValues.inductors})
            for (const TSuggestion& s : *list)
                for (const TAidFigure& figure : s.figures) {
                    EXPECT_TRUE(std::isfinite(figure.value)) << name;
                    EXPECT_EQ(std::string::npos, figure.text.find("INF")) << name;
                    EXPECT_EQ(std::string::npos, figure.text.find("NAN")) << name;
                }
    }
}

// The values are typed with the session's decimal separator, as a user of a
// comma locale types them, and the figures show it.
TEST(StandardValues, TypedWithTheDecimalSeparator) {
    for (const std::string separator : {",", "."}) {
        const TDesignAids aids = AidsOf({}, TDecimalSeparator(separator));
        ASSERT_EQ(4u, aids.standardValues.senseResistors.size());
        const TSuggestion& e24below = aids.standardValues.senseResistors[0];
        EXPECT_EQ("0" + separator + "270", e24below.typed);
        EXPECT_EQ(0.27, e24below.value);
        EXPECT_EQ("0" + separator + "270", e24below.figures[0].text);
        EXPECT_EQ("0" + separator + "731 A", e24below.figures[1].text);
        EXPECT_EQ("4" + separator + "5 %", e24below.figures[2].text);
        EXPECT_EQ("33" + separator + "0", aids.standardValues.inductors[0].typed);
        EXPECT_EQ("0" + separator + "768 A", aids.stress.Text(TStress::inductor_peak_current));
    }
}

TEST(DesignAids, NotComputedAfterThePassStopped) {
    TDesignSession session;
    session.Type(F::i_led, "0.0004");  // written 0.000, read back 0: a zero divisor
    const std::string fault = session.PressEnter();
    ASSERT_FALSE(fault.empty());
    const TDesignAids aids = ComputeDesignAids(session, fault);
    EXPECT_EQ("not computed: the pass stopped on an arithmetic error", aids.notComputed);
    EXPECT_TRUE(aids.standardValues.senseResistors.empty());
    EXPECT_TRUE(aids.standardValues.inductors.empty());
    for (double v : aids.stress.values) EXPECT_EQ(0, v);  // nothing from stale results
}

TEST(DesignAids, NotComputedWhenAFigureOverflows) {
    TPassedDesign d({});
    d.state.V_led_total = 1e307;  // no pass gets this far with it
    const TDesignAids aids = ComputeDesignAids(TDesignSession(d.state, d.view), "");
    EXPECT_EQ("not computed: Gleitkommaüberlauf.", aids.notComputed);
    EXPECT_TRUE(aids.standardValues.inductors.empty());
}

}  // namespace
