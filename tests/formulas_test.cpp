/*
 * Checks the formula functions on whole designs rather than one call at a time. Each test fills a
 * TDesignState, usually the defaults with one or two fields changed, and passes it to Evaluate,
 * which chains the formulas by feeding earlier results into later ones and returns them as plain
 * doubles. Some tests compare these with worked figures of six digits, others with relations that
 * must hold between results, such as period against inductance. A wrong early result, V_sense_avg
 * for example, therefore shows up in many later figures as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design_state.h"
#include "formulas.h"
#include "number_text.h"

namespace {

// All results of one design, evaluated the way the recalculation orders them
// when no parameter needs a correction.
struct TResults {
    double V_sense_avg, V_sense_hyst, V_switch, R_sense_calc, L_1MHz, L_15kHz, L_1150kHz;
    double V_in_min, I_led_pp, I_led_actual, I_sense_peak, f, T, T_r, T_f, duty;
};

TResults Evaluate(const TDesignState& s) {
    using namespace formula;
    TResults r{};
    // The sense average, the hysteresis and the switch drop come first because the inductance,
    // frequency and time formulas below take them as arguments.
    r.V_sense_avg = V_sense_avg(s.V_sense_high, s.V_sense_low).Value();
    r.V_sense_hyst = V_sense_hyst(s.V_sense_high, s.V_sense_low).Value();
    r.V_switch = V_switch(s.R_switch, s.I_led).Value();
    r.R_sense_calc = R_sense_calc(r.V_sense_avg, s.I_led).Value();
    r.L_1MHz = L_1MHz(s.V_in, s.V_led_total, s.V_f, s.I_led, r.V_sense_avg, r.V_sense_hyst, r.V_switch).Value();
    r.L_15kHz = L_15kHz(s.V_in, s.V_led_total, s.V_f, s.I_led, r.V_sense_avg, r.V_sense_hyst, r.V_switch).Value();
    r.L_1150kHz = L_1150kHz(r.L_1MHz).Value();
    r.V_in_min = V_in_min(s.V_led_total, s.V_sense_high, r.V_switch).Value();
    // From here on the fitted s.R_sense is used, not R_sense_calc. With the defaults that is 0.28
    // against 0.282143, so the actual current is 0.1975 / 0.28 = 0.705357 A rather than the 0.7 A
    // asked for.
    r.I_led_pp = I_led_pp(r.V_sense_hyst, s.R_sense).Value();
    r.I_led_actual = I_led_actual(r.V_sense_avg, s.R_sense).Value();
    r.I_sense_peak = I_sense_peak(s.V_sense_high, s.R_sense).Value();
    r.f = f_mic3201(s.V_in, s.V_led_total, s.V_f, s.R_sense, s.L, r.V_sense_avg, r.V_sense_hyst, r.V_switch).Value();
    r.T = T_mic3201(r.f).Value();
    r.T_r = T_r(s.L, r.I_sense_peak, s.V_in, s.V_led_total, r.V_sense_avg, r.V_switch).Value();
    r.T_f = T_f(s.L, r.I_sense_peak, s.V_led_total, s.V_f, r.V_sense_avg).Value();
    // Needs both times: 100 * 7.53037 / (7.53037 + 4.75015) gives 61.3196 for the default design.
    r.duty = duty_cycle(r.T_r, r.T_f).Value();
    return r;
}

// Relative agreement to the six significant digits the worked figures give.
void ExpectNear6(double expected, double actual, const char* what) {
    // The tolerance scales with the expected value, about 0.0025 for 500.211, and covers the
    // rounding of a six-digit figure. An expected 0 would leave no tolerance at all, so cases
    // without a figure must be skipped by the caller.
    EXPECT_NEAR(actual, expected, std::abs(expected) * 5e-6) << what;
}

TEST(Formulas, DefaultDesignReproducesWorkedExample) {
    const TResults r = Evaluate(TDesignState{});
    ExpectNear6(0.1975, r.V_sense_avg, "V_sense_avg");
    ExpectNear6(0.035, r.V_sense_hyst, "V_sense_hyst");
    ExpectNear6(0.21, r.V_switch, "V_switch");
    ExpectNear6(7.725, r.V_in_min, "V_in_min");
    ExpectNear6(0.282143, r.R_sense_calc, "R_sense_calc");
    ExpectNear6(23.6899, r.L_1MHz, "L_1MHz");
    ExpectNear6(0.125, r.I_led_pp, "I_led_pp");
    ExpectNear6(500.211, r.f, "f_mic3201");
    ExpectNear6(1.99915, r.T, "T_mic3201");
    ExpectNear6(0.705357, r.I_led_actual, "I_led_actual");
    ExpectNear6(0.767857, r.I_sense_peak, "I_sense_peak");
    ExpectNear6(7.53037, r.T_r, "T_r");
    ExpectNear6(4.75015, r.T_f, "T_f");
    ExpectNear6(61.3196, r.duty, "duty_cycle");
    ExpectNear6(1579.32, r.L_15kHz, "L_15kHz");
    ExpectNear6(20.8471, r.L_1150kHz, "L_1150kHz");
}

TEST(Formulas, DefaultDesignShowsTheTenStartTexts) {
    // The texts are compared exactly, so rounding counts: 4.75015 must become 4.8 and 1.99915 must
    // keep its zero as 2.0.
    const TResults r = Evaluate(TDesignState{});
    const std::vector<std::pair<std::string, std::string>> shown = {
        {FormatFloat(TPattern::p0_000, r.R_sense_calc) + " Ohm", "0.282 Ohm"},
        {FormatFloat(TPattern::p0_0, r.L_1MHz) + " µH", "23.7 µH"},
        {FormatFloat(TPattern::p0, r.f) + " kHz", "500 kHz"},
        {FormatFloat(TPattern::p0_0, r.T) + " µs", "2.0 µs"},
        {FormatFloat(TPattern::p0_000, r.I_led_pp) + " A", "0.125 A"},
        {FormatFloat(TPattern::p0_000, r.I_sense_peak) + " A", "0.768 A"},
        {FormatFloat(TPattern::p0_000, r.I_led_actual) + " A", "0.705 A"},
        {FormatFloat(TPattern::p0, r.duty) + " %", "61 %"},
        {FormatFloat(TPattern::p0_0, r.T_r) + " µs", "7.5 µs"},
        {FormatFloat(TPattern::p0_0, r.T_f) + " µs", "4.8 µs"},
    };
    for (const auto& [actual, expected] : shown) EXPECT_EQ(expected, actual);
}

TEST(Formulas, InductanceForOneMegahertzGivesRatioTimesOneMegahertz) {
    TDesignState s;
    // L_1MHz does not depend on s.L, so it can be computed first and then put in. It assumes the
    // calculated sense resistor, while f uses the fitted one, hence 1000 * 0.28 / 0.282143 =
    // 992.405 kHz instead of 1000.
    s.L = Evaluate(s).L_1MHz;
    const TResults r = Evaluate(s);
    ExpectNear6(992.405, r.f, "f at L_1MHz");
    EXPECT_NEAR(r.f, 1000 * s.R_sense / r.R_sense_calc, 1e-9);
}

TEST(Formulas, DoublingInductanceHalvesFrequencyAndDoublesTimes) {
    TDesignState s;
    const TResults one = Evaluate(s);
    s.L *= 2;
    const TResults two = Evaluate(s);
    EXPECT_DOUBLE_EQ(one.f / 2, two.f);
    EXPECT_DOUBLE_EQ(one.T * 2, two.T);
    EXPECT_DOUBLE_EQ(one.T_r * 2, two.T_r);
    EXPECT_DOUBLE_EQ(one.T_f * 2, two.T_f);
    // The ripple current is the hysteresis over R_sense and takes no inductance, so it must be
    // identical. In the duty cycle the inductance cancels out, which leaves room only for
    // rounding.
    EXPECT_EQ(one.I_led_pp, two.I_led_pp);
    EXPECT_DOUBLE_EQ(one.duty, two.duty);
}

struct TVariant {
    const char* name;
    // Pointer to the one member that the case changes; the other fields keep their defaults.
    double TDesignState::*field;
    double value;
    double L_1MHz, f, duty, T_f;  // 0: not given for this case
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's bytes.
void PrintTo(const TVariant& c, std::ostream* os) { *os << c.name; }

class FormulasVariant : public testing::TestWithParam<TVariant> {};

TEST_P(FormulasVariant, MatchesWorkedFigures) {
    const TVariant& c = GetParam();
    TDesignState s;
    s.*c.field = c.value;
    const TResults r = Evaluate(s);
    ExpectNear6(c.L_1MHz, r.L_1MHz, "L_1MHz");
    // A 0 in the table skips the check; L_1MHz has no such guard, so each case must give it.
    if (c.f > 0) ExpectNear6(c.f, r.f, "f_mic3201");
    if (c.duty > 0) ExpectNear6(c.duty, r.duty, "duty_cycle");
    if (c.T_f > 0) ExpectNear6(c.T_f, r.T_f, "T_f");
}

// T_f stays 4.75015 at 15 V and 5 V because the fall time does not take V_in.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulasVariant,
    testing::Values(TVariant{"Vin15", &TDesignState::V_in, 15, 31.0106, 654.788, 49.3665, 4.75015},
                    // The on-voltage is negative, but the whole quotient is absolute.
                    TVariant{"Vin5", &TDesignState::V_in, 5, 25.0832, 0, 0, 4.75015},
                    TVariant{"NoLeds", &TDesignState::V_led_total, 0, 6.01503, 127.007, 6.43664, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// At 5 V the on-voltage is -2.2075 V; the rise time takes it absolute, so it
// equals the rise time at +2.2075 V (V_in = 9.415 V).
TEST(Formulas, RiseTimeTakesTheOnVoltageAbsolute) {
    TDesignState s;
    s.V_in = 5;
    const TResults below = Evaluate(s);
    s.V_in = 9.415;
    const TResults above = Evaluate(s);
    ExpectNear6(16.3485, below.T_r, "T_r at 5 V");
    EXPECT_NEAR(below.T_r, above.T_r, 1e-12);
}

TEST(Formulas, CurrentLimitsGiveSwitchDropAndSenseResistor) {
    TDesignState s;
    // With 1 A the drop equals R_switch, 0.3, and the resistor equals V_sense_avg, 0.1975.
    s.I_led = 1;
    EXPECT_DOUBLE_EQ(0.3, Evaluate(s).V_switch);
    EXPECT_DOUBLE_EQ(0.1975, Evaluate(s).R_sense_calc);
    s.I_led = 0.001;
    EXPECT_NEAR(197.5, Evaluate(s).R_sense_calc, 1e-10);
}

TEST(Formulas, RelationsBetweenResults) {
    TDesignState s;
    s.V_in = 14.2;
    s.L = 33;
    const TResults r = Evaluate(s);
    // Voltages across the inductor while the switch is on and off, here 6.9925 V and 7.5975 V.
    // Both times share the factor L * I_sense_peak, so their ratio is the inverse ratio of these
    // voltages.
    const double on = ((s.V_in - r.V_sense_avg) - s.V_led_total) - r.V_switch;
    const double off = (s.V_f + r.V_sense_avg) + s.V_led_total;
    EXPECT_NEAR(r.duty, 100 * off / (on + off), 1e-9);
    EXPECT_NEAR(r.T_r / r.T_f, off / on, 1e-12);
    EXPECT_NEAR(r.L_15kHz, r.L_1MHz / 0.015, r.L_15kHz * 1e-14);
}

TEST(Formulas, DeviceConstantChangesEveryDependentResult) {
    TDesignState s;
    const TResults before = Evaluate(s);
    // Moves the average to 0.2 and the hysteresis to 0.04. V_switch takes only R_switch and I_led,
    // so it must stay exactly equal.
    s.V_sense_high = 0.22;
    const TResults after = Evaluate(s);
    EXPECT_NE(before.R_sense_calc, after.R_sense_calc);
    EXPECT_NE(before.I_sense_peak, after.I_sense_peak);
    EXPECT_NE(before.f, after.f);
    EXPECT_EQ(before.V_switch, after.V_switch);
}

}  // namespace
