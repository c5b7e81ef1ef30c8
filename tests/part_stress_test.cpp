#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aid_formulas.h"
#include "design_fixture.h"
#include "fp_error.h"
#include "part_stress.h"
#include "recalculate.h"
#include "worked_designs.h"

namespace {

using F = TField;
using S = TStress;

// A design typed into the boxes, one Enter, and every stress figure worked
// out by hand from the circuit (the thresholds 0.215 V and 0.18 V average
// 0.1975 V and differ by 0.035 V; R_switch 0.3 ohm at the wanted current):
//   I = 0.1975 / R, I_pp = 0.035 / R, I_peak = 0.215 / R,
//   V_on = V_in - 0.1975 - V_led - 0.3 I_led, V_off = V_f + 0.1975 + V_led,
//   D = V_off / (V_on + V_off).
struct TWorkedDesign {
    const char* name;
    worked::TTyped typed;
    std::vector<std::pair<S, double>> figures;
};

void PrintTo(const TWorkedDesign& c, std::ostream* os) { *os << c.name; }

class PartStressWorked : public testing::TestWithParam<TWorkedDesign> {};

TEST_P(PartStressWorked, EveryFigureAsWorkedByHand) {
    const TWorkedDesign& c = GetParam();
    const TPassedDesign d(c.typed);
    const TPartStress stress = ComputePartStress(d.state);
    ASSERT_EQ(kStressCount, static_cast<int>(c.figures.size()));
    for (const auto& [figure, expected] : c.figures)
        EXPECT_NEAR(expected, stress.Value(figure), 1e-12 * std::fabs(expected)) << Facts(figure).name;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, PartStressWorked,
    testing::Values(
        // 12 V, 6.8 V, 0.6 V, 0.7 A, 0.28 ohm, 47 µH (500 kHz).
        // I = 0.1975/0.28 = 0.705357142857142857, I_pp = 0.125, I_peak = 0.767857142857142857
        // V_on = 12 - 0.1975 - 6.8 - 0.21 = 4.7925, V_off = 7.5975, D = 7.5975/12.39 = 0.613196125907990
        // I_rms^2 = 0.497525510204081633 + 0.015625/12 = 0.498827593537414966, I_rms = 0.706279535533152
        // P_R = 0.498827593537415 x 0.28 = 0.139672619047619; 2 P_R = 0.279 -> 0.5 W
        // I_D = 0.705357142857143 x 0.386803874092010 = 0.272834875475614; P_D = 0.6 I_D
        // I_sw = 0.706279535533152 x sqrt(0.613196125907990); P_sw = 0.498827593537415 x 0.3 x D
        // P_led = 6.8 I = 4.79642857142857; efficiency = 100 x 4.79642857142857 / 5.19156644672094
        // 12 / 0.8 = 15 -> 20 V; I_cin = I sqrt(D (1 - D))
        TWorkedDesign{"Default", worked::kDefault,
                      {{S::inductor_peak_current, 0.76785714285714286},
                       {S::inductor_rms_current, 0.70627953553315218},
                       {S::sense_resistor_power, 0.13967261904761905},
                       {S::sense_resistor_rating, 0.5},
                       {S::diode_average_current, 0.27283487547561397},
                       {S::diode_reverse_voltage, 12},
                       {S::diode_loss, 0.16370092528536838},
                       {S::switch_rms_current, 0.55306518892255167},
                       {S::switch_loss, 0.091764330959381331},
                       {S::diode_reverse_rating, 20},
                       {S::input_capacitor_rms_current, 0.34352170085959583},
                       {S::led_power, 4.7964285714285714},
                       {S::efficiency_estimate, 92.388850661018836}}},
        // Three white LEDs of 3.2 V at 0.7 A from 12 V: the current figures as
        // above; V_on = 12 - 0.1975 - 9.6 - 0.21 = 1.9925, V_off = 10.3975,
        // D = 10.3975/12.39 = 0.839184826472962
        // I_D = 0.705357142857143 x 0.160815173527038 = 0.113432131327107; P_D = 0.6 I_D
        // I_sw = 0.706279535533152 x sqrt(D); P_sw = 0.498827593537415 x 0.3 x D = 0.125583367048393
        // P_led = 9.6 I = 6.77142857142857; efficiency = 100 x 6.77142857142857 / 7.10474383632085
        TWorkedDesign{"ThreeWhiteLeds", worked::kThreeWhiteLeds,
                      {{S::inductor_peak_current, 0.76785714285714286},
                       {S::inductor_rms_current, 0.70627953553315218},
                       {S::sense_resistor_power, 0.13967261904761905},
                       {S::sense_resistor_rating, 0.5},
                       {S::diode_average_current, 0.11343213132710711},
                       {S::diode_reverse_voltage, 12},
                       {S::diode_loss, 0.068059278796264268},
                       {S::switch_rms_current, 0.64700171830888056},
                       {S::switch_loss, 0.12558336704839321},
                       {S::diode_reverse_rating, 20},
                       {S::input_capacitor_rms_current, 0.25912027254476715},
                       {S::led_power, 6.7714285714285714},
                       {S::efficiency_estimate, 95.308553375446088}}},
        // 1 A with the E24 0.2 ohm: I = 0.9875, I_pp = 0.175, I_peak = 1.075
        // V_on = 12 - 0.1975 - 6.8 - 0.3 = 4.7025, V_off = 7.5975, D = 7.5975/12.3 = 0.617682926829268
        // I_rms^2 = 0.97515625 + 0.030625/12 = 0.977708333333333, I_rms = 0.988791349746413
        // P_R = 0.977708333333333 x 0.2 = 0.195541666666667; 2 P_R = 0.391 -> 0.5 W
        // I_D = 0.9875 x 0.382317073170732 = 0.377538109756098; P_D = 0.6 I_D = 0.226522865853659
        // P_sw = 0.977708333333333 x 0.3 x D = 0.181174123475610; P_led = 6.8 x 0.9875 = 6.715
        TWorkedDesign{"OneAmpere", worked::kOneAmpere,
                      {{S::inductor_peak_current, 1.075},
                       {S::inductor_rms_current, 0.98879134974641305},
                       {S::sense_resistor_power, 0.19554166666666667},
                       {S::sense_resistor_rating, 0.5},
                       {S::diode_average_current, 0.37753810975609756},
                       {S::diode_reverse_voltage, 12},
                       {S::diode_loss, 0.22652286585365854},
                       {S::switch_rms_current, 0.77711887438068263},
                       {S::switch_loss, 0.18117412347560976},
                       {S::diode_reverse_rating, 20},
                       {S::input_capacitor_rms_current, 0.47987900461047384},
                       {S::led_power, 6.715},
                       {S::efficiency_estimate, 91.757051329534148}}},
        // One LED of 3.2 V at 0.35 A from 20 V, 0.56 ohm, 51 µH: 968 kHz.
        // I = 0.1975/0.56 = 0.352678571428571, I_pp = 0.0625, I_peak = 0.383928571428571
        // V_on = 20 - 0.1975 - 3.2 - 0.105 = 16.4975, V_off = 0.4 + 0.1975 + 3.2 = 3.7975,
        // D = 3.7975/20.295 = 0.187115052968712
        // I_rms^2 = 0.124382174744898 + 0.00390625/12 = 0.124707695578231
        // P_R = 0.124707695578231 x 0.56 = 0.0698363095238095; 2 P_R = 0.140 -> 0.25 W
        // I_D = 0.352678571428571 x 0.812884947031288 = 0.286687101854785; P_D = 0.4 I_D
        // P_sw = 0.124707695578231 x 0.3 x D = 0.00700040611911801; P_led = 3.2 I = 1.12857142857143
        // 20 / 0.8 = 25 -> 30 V
        TWorkedDesign{"NearOneMegahertz", worked::kNearOneMegahertz,
                      {{S::inductor_peak_current, 0.38392857142857143},
                       {S::inductor_rms_current, 0.35313976776657609},
                       {S::sense_resistor_power, 0.069836309523809524},
                       {S::sense_resistor_rating, 0.25},
                       {S::diode_average_current, 0.28668710185478478},
                       {S::diode_reverse_voltage, 20},
                       {S::diode_loss, 0.11467484074191391},
                       {S::switch_rms_current, 0.15275695422378222},
                       {S::switch_loss, 0.0070004061191180094},
                       {S::diode_reverse_rating, 30},
                       {S::input_capacitor_rms_current, 0.13754600379235706},
                       {S::led_power, 1.1285714285714286},
                       {S::efficiency_estimate, 85.492460809864496}}},
        // 3 V at 0.5 A from 9 V, 0.39 ohm, 1200 µH: 21 kHz.
        // I = 0.1975/0.39 = 0.506410256410256, I_pp = 0.0897435897435897, I_peak = 0.551282051282051
        // V_on = 9 - 0.1975 - 3 - 0.15 = 5.6525, V_off = 0.5 + 0.1975 + 3 = 3.6975,
        // D = 3.6975/9.35 = 0.395454545454545
        // I_rms^2 = 0.256451347797502 + 0.00805391190006575/12 = 0.257122507122507
        // P_R = 0.257122507122507 x 0.39 = 0.100277777777778; 2 P_R = 0.201 -> 0.25 W
        // I_D = 0.506410256410256 x 0.604545454545455 = 0.306148018648019; P_D = 0.5 I_D
        // P_sw = 0.257122507122507 x 0.3 x D = 0.0305040792540793; P_led = 3 I = 1.51923076923077
        // 9 / 0.8 = 11.25 -> 20 V
        TWorkedDesign{"NearTwentyKilohertz", worked::kNearTwentyKilohertz,
                      {{S::inductor_peak_current, 0.55128205128205128},
                       {S::inductor_rms_current, 0.50707248704944259},
                       {S::sense_resistor_power, 0.10027777777777778},
                       {S::sense_resistor_rating, 0.25},
                       {S::diode_average_current, 0.30614801864801865},
                       {S::diode_reverse_voltage, 9},
                       {S::diode_loss, 0.15307400932400932},
                       {S::switch_rms_current, 0.31887342971822563},
                       {S::switch_loss, 0.030504079254079254},
                       {S::diode_reverse_rating, 20},
                       {S::input_capacitor_rms_current, 0.24760833447387733},
                       {S::led_power, 1.5192307692307692},
                       {S::efficiency_estimate, 84.257225318321233}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The designs above really sit near the frequency bounds.
TEST(PartStress, WorkedDesignsNearTheFrequencyBounds) {
    for (const auto& [typed, shown] : {std::pair{worked::kNearOneMegahertz, "968 kHz"},
                                       std::pair{worked::kNearTwentyKilohertz, "21 kHz"}}) {
        const TPassedDesign d(typed);
        EXPECT_EQ(shown, d.view.Text(F::f_mic3201));
    }
}

// Twice the dissipation, rounded up to the next usual rating; past 10 W to
// whole tens.
TEST(SenseResistorRating, SmallestRatingWithTwiceTheDissipation) {
    const std::vector<std::pair<double, double>> cases{
        {0, 0.125},     {0.0001, 0.125}, {0.0625, 0.125}, {0.0626, 0.25}, {0.13967, 0.5},
        {0.25, 0.5},    {0.3, 1},        {0.75, 2},        {1.2, 3},       {2.4, 5},
        {5, 10},        {5.01, 20},      {26, 60}};
    for (const auto& [power, rating] : cases)
        EXPECT_EQ(rating, stress::SenseResistorRating(power).Value()) << power;
}

// The reverse voltage at most 80 % of the rating, rounded up to the next
// usual rating; past 200 V to whole hundreds.
TEST(DiodeReverseRating, SmallestRatingWithTheVoltageAtEightyPercent) {
    const std::vector<std::pair<double, double>> cases{
        {0, 20},  {12, 20},  {16, 20},   {16.1, 30}, {20, 30},   {24, 30},
        {32, 40}, {32.1, 60}, {48, 60},  {80, 100},  {120, 150}, {160, 200},
        {160.1, 300}, {400, 500}};
    for (const auto& [voltage, rating] : cases)
        EXPECT_EQ(rating, stress::DiodeReverseRating(voltage).Value()) << voltage;
}

// Square pulses of I for D of the cycle around their mean I D: zero at
// either end, largest at half duty, I / 2.
TEST(InputCapacitorRmsCurrent, PulsedCurrentAroundItsMean) {
    const std::vector<std::pair<double, double>> cases{{0, 0}, {1, 0}, {0.5, 0.5}, {0.2, 0.4}};
    for (const auto& [D, share] : cases)
        EXPECT_NEAR(share, stress::InputCapacitorRmsCurrent(1, D).Value(), 1e-15) << D;
}

// A huge diode drop makes the off-time vanish next to the on-time; the
// pass's duty cycle may then round past 100 % and 1 - D turn negative.
TEST(DutyFraction, NeverPastOne) {
    EXPECT_EQ(0.613, stress::DutyFraction(61.3).Value());
    EXPECT_EQ(1, stress::DutyFraction(100).Value());
    EXPECT_EQ(1, stress::DutyFraction(std::nextafter(100.0, 200.0)).Value());
}

TEST(PartStress, TextsInTheirPatternWithUnit) {
    TDesignFixture d;
    Recalculate(d.state, d.view);
    const TPartStress stress = ComputePartStress(d.state);
    EXPECT_EQ("0.768 A", stress.Text(S::inductor_peak_current));
    EXPECT_EQ("0.5 W", stress.Text(S::sense_resistor_rating));  // a rating has no trailing zeros
    EXPECT_EQ("20 V", stress.Text(S::diode_reverse_rating));
    EXPECT_EQ("0.344 A", stress.Text(S::input_capacitor_rms_current));
    EXPECT_EQ("12.00 V", stress.Text(S::diode_reverse_voltage));
    EXPECT_EQ("92.4 %", stress.Text(S::efficiency_estimate));
}

// A design no pass finishes with, handed in directly: the figure that
// overflows raises the error box's fault instead of showing INF.
TEST(PartStress, OverflowRaisesTheFault) {
    TDesignState s;
    s.V_led_total = 1e307;
    s.I_led_actual = 1;
    s.R_sense = 0.28;
    s.duty_cycle = 50;
    EXPECT_THROW(ComputePartStress(s), EFloatingPointError);
}

}  // namespace
