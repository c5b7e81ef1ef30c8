/*
 * Runs Recalculate on designs typed into the boxes and compares the lines, texts and colours it
 * produces, plus the parameters it leaves behind. Normal cases go through RecalculatePass, which
 * expects the prompt line at the end; cases that end in EFloatingPointError go through
 * RecalculateFault, which expects the pass to stop midway. Two further tests run a second pass on
 * the first one's result. A row types only the boxes that differ from the start design, so a
 * change to that design shifts the expected figures of the rows built on it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "design_fixture.h"
#include "fp_error.h"
#include "messages.h"
#include "recalculate.h"

namespace {

using F = TField;
using C = TColor;

// Only fields named in texts, colors and values are checked, so a row can stay silent about the
// rest; lines is compared whole and in order.
struct TPassCase {
    const char* name;
    std::vector<std::pair<F, std::string>> typed;
    std::vector<std::string> lines;  // without the prompt line, which ends every pass
    std::map<F, std::string> texts;
    std::map<F, C> colors;
    std::map<F, double> values;      // parameters after the pass, by box
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const TPassCase& c, std::ostream* os) { *os << c.name; }

class RecalculatePass : public testing::TestWithParam<TPassCase> {};

TEST_P(RecalculatePass, LinesTextsColoursAndValues) {
    const TPassCase& c = GetParam();
    const TPassedDesign d(c.typed);

    std::vector<std::string> expected = c.lines;
    expected.push_back(msg::Prompt);
    EXPECT_EQ(expected, d.Messages());
    for (const auto& [field, text] : c.texts) EXPECT_EQ(text, d.view.Text(field)) << FieldName(field);
    for (const auto& [field, color] : c.colors)
        EXPECT_EQ(color, d.view.Color(field)) << FieldName(field) << " is "
                                              << ColorName(d.view.Color(field).value_or(C::clInfoBk));
    // A replaced resistor shows why equality can be exact: 0.1975 / 0.7 = 0.28214 is written as
    // 0.282, and the parameter then holds 0.282, the number shown, not the unrounded quotient.
    for (const auto& [box, value] : c.values)
        EXPECT_EQ(value, Value(d.state, box)) << FieldName(box);
}

// The start design, worked with the 0.1975 V mean and the 0.035 V difference of the thresholds:
// the proposed resistor is 0.1975 / 0.7 = 0.282, the real current 0.1975 / 0.28 = 0.705 and the
// ripple 0.035 / 0.28 = 0.125. The proposed 23.7 µH belongs to 1 MHz, so 47 µH runs at about half
// that.
const std::map<F, std::string> kStartTexts = {
    {F::u_in, "12.00"}, {F::u_led, "6.80"}, {F::u_f, "0.60"}, {F::i_led, "0.700"},
    {F::r_sense, "0.280"}, {F::Lin, "47.0"}, {F::r_sense_calc, "0.282 Ohm"},
    {F::L_calc, "23.7 µH"}, {F::f_mic3201, "500 kHz"}, {F::t_pwm, "2.0 µs"},
    {F::i_led_pp, "0.125 A"}, {F::i_sense_peak, "0.768 A"}, {F::i_led_real, "0.705 A"},
    {F::PWM_duty, "61 %"}, {F::T_a, "7.5 µs"}, {F::T_b, "4.8 µs"},
};

// Lime marks a frequency in the accepted range; rows below turn it fuchsia at 16 kHz and at 1069
// kHz, even though the typed inductance is kept there.
const std::map<F, C> kNormalColors = {
    {F::u_in, C::clInfoBk}, {F::u_led, C::clInfoBk}, {F::u_f, C::clInfoBk}, {F::i_led, C::clInfoBk},
    {F::r_sense, C::clInfoBk}, {F::Lin, C::clInfoBk}, {F::L_calc, C::clYellow},
    {F::f_mic3201, C::clLime},
};

// The proposal replaces a typed resistor that is too far off: 0.324 / 0.2821 = 1.148 still stands,
// 0.325 / 0.2821 = 1.152 does not. The current follows the new resistor, 0.1975 / 0.282 = 0.700,
// and the frequency rises in proportion, 500 x 0.282 / 0.28 = 504.
const TPassCase kReplacedSense = {
    "SenseResistorHalfOhm",
    {{F::r_sense, "0.5"}},
    {msg::RSenseDiffers, msg::RSenseCalcUsed},
    {{F::r_sense, "0.282"}, {F::i_led_pp, "0.124 A"}, {F::i_led_real, "0.700 A"},
     {F::i_sense_peak, "0.762 A"}, {F::f_mic3201, "504 kHz"}, {F::T_b, "4.7 µs"}},
    {{F::r_sense, C::clFuchsia}},
    {{F::r_sense, 0.282}},
};

TPassCase With(TPassCase c, const char* name, std::vector<std::pair<F, std::string>> typed,
               std::optional<std::vector<std::string>> lines = std::nullopt) {
    c.name = name;
    c.typed = std::move(typed);
    // An absent list keeps the base case's lines, whereas a present but empty one would clear
    // them; a plain vector could not tell the two apart.
    if (lines) c.lines = *lines;
    return c;
}

// An inductance more than a factor of 100 away from the proposal, in either direction, is replaced
// by the proposal itself: 150000 is past 100 x 23.7 = 2370 and shares these results. Frequency
// goes with 1 / L, so 500 x 47 / 23.7 = 992 kHz.
const TPassCase kLBelowOneHundredth = {
    "InductanceZero",
    {{F::Lin, "0"}},
    {msg::LDiffers, msg::L1MHzUsed},
    {{F::Lin, "23.7"}, {F::f_mic3201, "992 kHz"}, {F::T_a, "3.8 µs"}, {F::T_b, "2.4 µs"}},
    {{F::Lin, C::clFuchsia}, {F::f_mic3201, C::clLime}},
    {{F::Lin, 23.7}},
};

// Within the factor of 100 the frequency decides. 10 µH would give 500 x 47 / 10 = 2350 kHz, so it
// is raised to 20.8 µH and 1130 kHz; 22 µH gives 1069 kHz, is kept and only marked; 2000 µH would
// give about 12 kHz and is lowered to 1579.3. Supply corrections can chain: 25 V is cut to 20,
// found too low for the 19.6 V string, raised to 20.42 and left there in red. The names returned
// at the end must be unique, since GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculatePass,
    testing::Values(
        TPassCase{"NoChange", {}, {}, kStartTexts, kNormalColors,
                  {{F::u_in, 12}, {F::u_led, 6.8}, {F::u_f, 0.6}, {F::i_led, 0.7},
                   {F::r_sense, 0.28}, {F::Lin, 47}}},
        TPassCase{"InductanceTen",
                  {{F::Lin, "10"}},
                  {msg::FAbove1150, msg::L1150kHzUsed},
                  {{F::Lin, "20.8"}, {F::f_mic3201, "1130 kHz"}, {F::t_pwm, "0.9 µs"},
                   {F::T_a, "3.3 µs"}, {F::T_b, "2.1 µs"}, {F::PWM_duty, "61 %"},
                   {F::L_calc, "23.7 µH"}},
                  {{F::Lin, C::clFuchsia}, {F::f_mic3201, C::clFuchsia}, {F::L_calc, C::clYellow}},
                  {{F::Lin, 20.8}}},
        TPassCase{"InductanceAboveOneMegahertz",
                  {{F::Lin, "22"}},
                  {msg::FAbove1000},
                  {{F::Lin, "22.0"}, {F::f_mic3201, "1069 kHz"}},
                  {{F::Lin, C::clFuchsia}, {F::f_mic3201, C::clFuchsia}},
                  {{F::Lin, 22}}},
        TPassCase{"InductanceAudible",
                  {{F::Lin, "2000"}},
                  {msg::FBelow15, msg::FAudible},
                  {{F::Lin, "1579.3"}, {F::f_mic3201, "15 kHz"}, {F::t_pwm, "67.2 µs"},
                   {F::T_a, "253.0 µs"}, {F::T_b, "159.6 µs"}},
                  {{F::Lin, C::clFuchsia}, {F::f_mic3201, C::clFuchsia}},
                  {{F::Lin, 1579.3}}},
        TPassCase{"InductanceBelowTwentyKilohertz",
                  {{F::Lin, "1500"}},
                  {},
                  {{F::Lin, "1500.0"}, {F::f_mic3201, "16 kHz"}},
                  {{F::Lin, C::clInfoBk}, {F::f_mic3201, C::clFuchsia}},
                  {{F::Lin, 1500}}},
        kLBelowOneHundredth,
        With(kLBelowOneHundredth, "InductanceHuge", {{F::Lin, "150000"}}),
        kReplacedSense,
        With(kReplacedSense, "SenseResistorZero", {{F::r_sense, "0"}},
             std::vector<std::string>{msg::RSenseCalcUsed}),
        TPassCase{"SenseRatioJustInside", {{F::r_sense, "0.324"}}, {},
                  {{F::r_sense, "0.324"}}, {{F::r_sense, C::clInfoBk}}, {{F::r_sense, 0.324}}},
        With(kReplacedSense, "SenseRatioJustOutside", {{F::r_sense, "0.325"}}),
        TPassCase{"SupplyAboveTwenty",
                  {{F::u_in, "25"}},
                  {msg::VinAbove20},
                  {{F::u_in, "20.00"}, {F::L_calc, "42.9 µH"}, {F::f_mic3201, "811 kHz"},
                   {F::PWM_duty, "37 %"}},
                  {{F::u_in, C::clFuchsia}},
                  {{F::u_in, 20}}},
        TPassCase{"SupplySixWithFiveVoltLeds", {{F::u_in, "6"}, {F::u_led, "5"}}, {},
                  {{F::u_in, "6.00"}}, {{F::u_in, C::clInfoBk}}, {{F::u_in, 6}}},
        TPassCase{"SupplyTwenty", {{F::u_in, "20"}}, {}, {{F::u_in, "20.00"}},
                  {{F::u_in, C::clInfoBk}}, {{F::u_in, 20}}},
        TPassCase{"SupplyFiveRaisedToMinimum",
                  {{F::u_in, "5"}, {F::i_led, "0.35"}, {F::r_sense, "0.56"}},
                  {msg::VinBelow6, msg::VinBelowMin, msg::VinMarginAdded},
                  {{F::u_in, "7.62"}, {F::L_calc, "46.9 µH"}, {F::f_mic3201, "165 kHz"},
                   {F::PWM_duty, "94 %"}},
                  {{F::u_in, C::clFuchsia}},
                  {{F::u_in, 7.62}}},
        TPassCase{"SupplyCannotReachLedString",
                  {{F::u_in, "25"}, {F::u_led, "19.6"}, {F::i_led, "0.35"}, {F::r_sense, "0.56"}},
                  {msg::VinAbove20, msg::VinBelowMin, msg::VinMarginAdded, msg::VinAbove20,
                   msg::ReduceVled},
                  {{F::u_in, "20.42"}},
                  {{F::u_in, C::clRed}},
                  {{F::u_in, 20.42}}},
        TPassCase{"SupplyBelowMinimumTinyInductance",
                  {{F::u_in, "7.1"}, {F::i_led, "0.35"}, {F::r_sense, "0.56"}},
                  {msg::VinBelowMin, msg::VinMarginAdded, msg::LSetTo01, msg::LDiffers,
                   msg::L1MHzUsed, msg::FAbove1150, msg::L1150kHzUsed},
                  {{F::u_in, "7.62"}, {F::L_calc, "0.1 µH"}, {F::Lin, "0.1"},
                   {F::f_mic3201, "88091 kHz"}},
                  {{F::u_in, C::clFuchsia}, {F::L_calc, C::clFuchsia}, {F::Lin, C::clFuchsia},
                   {F::f_mic3201, C::clFuchsia}},
                  // The last write of Lin left "0.1" unchanged, so L keeps 0.88 x 0.1.
                  {{F::u_in, 7.62}, {F::Lin, 0.88 * 0.1}}},
        TPassCase{"NoLeds",
                  {{F::u_led, "0"}},
                  {msg::NoLeds, msg::ShortedLeds},
                  {{F::u_led, "0.00"}, {F::L_calc, "6.0 µH"}, {F::f_mic3201, "127 kHz"},
                   {F::PWM_duty, "6 %"}, {F::T_b, "45.3 µs"}},
                  {{F::u_led, C::clFuchsia}},
                  {{F::u_led, 0}}},
        TPassCase{"IdealDiode",
                  {{F::u_f, "0"}},
                  {msg::IdealDiode},
                  {{F::u_f, "0.01"}, {F::f_mic3201, "484 kHz"}, {F::PWM_duty, "59 %"}},
                  {{F::u_f, C::clFuchsia}},
                  {{F::u_f, 0.01}}},
        TPassCase{"DiodeRoundedToZeroByItsWrite",
                  {{F::u_f, "0.004"}},
                  {},
                  {{F::u_f, "0.00"}, {F::L_calc, "22.9 µH"}, {F::f_mic3201, "484 kHz"}},
                  {{F::u_f, C::clInfoBk}},
                  {{F::u_f, 0}}},
        TPassCase{"NoCurrent",
                  {{F::i_led, "0"}},
                  {msg::NoCurrent, msg::RSenseDiffers, msg::RSenseCalcUsed, msg::LDiffers,
                   msg::L1MHzUsed, msg::FAbove1000},
                  {{F::i_led, "0.001"}, {F::r_sense_calc, "197.500 Ohm"}, {F::r_sense, "197.500"},
                   {F::L_calc, "17020.4 µH"}, {F::Lin, "17020.4"}, {F::f_mic3201, "1000 kHz"},
                   {F::i_led_pp, "0.000 A"}},
                  {{F::i_led, C::clFuchsia}, {F::r_sense, C::clFuchsia}, {F::Lin, C::clFuchsia},
                   {F::f_mic3201, C::clFuchsia}},
                  {{F::i_led, 0.001}, {F::r_sense, 197.5}, {F::Lin, 17020.4}}},
        TPassCase{"CurrentOneAmpStands",
                  {{F::i_led, "1"}},
                  {msg::RSenseDiffers, msg::RSenseCalcUsed},
                  {{F::i_led, "1.000"}, {F::r_sense, "0.198"}},
                  {{F::i_led, C::clInfoBk}},
                  {{F::i_led, 1}}},
        TPassCase{"CurrentLimitedToOneAmp",
                  {{F::i_led, "1.5"}},
                  {msg::CurrentTooLarge, msg::RSenseDiffers, msg::RSenseCalcUsed},
                  {{F::i_led, "1.000"}},
                  {{F::i_led, C::clFuchsia}},
                  {{F::i_led, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recalculate, DiodeRoundedToZeroIsReplacedByTheNextPass) {
    TDesignFixture d;
    d.Type(F::u_f, "0.004");
    Recalculate(d.state, d.view);
    // The zero test ran before the write: 0.004 passed it, was written as 0.00 and read back as 0,
    // which the next pass then meets as its input.
    EXPECT_EQ(0.0, d.state.V_f);
    Recalculate(d.state, d.view);
    // The first pass ended with a prompt line, so front() also shows that only the latest pass's
    // lines are listed.
    EXPECT_EQ(msg::IdealDiode, d.Messages().front());
    EXPECT_EQ("0.01", d.view.Text(F::u_f));
}

TEST(Recalculate, SecondPassOnItsOwnResultChangesNothing) {
    TDesignFixture d;
    d.Type(F::Lin, "10");
    Recalculate(d.state, d.view);
    // The first pass turns 10 into 20.8 µH at 1130 kHz, above the 1000 kHz that is marked but
    // below the 1150 kHz that is corrected, so the second has nothing to replace. Only texts are
    // compared, not lines or colours.
    const auto texts = d.view.texts;
    Recalculate(d.state, d.view);
    EXPECT_EQ(texts, d.view.texts);
}

// Where the order of tests cannot protect a divisor or the range, the pass
// ends with the arithmetic error; what it wrote so far stays.
struct TFaultCase {
    // Here lines holds what was reported before the fault, and texts may name fields that still
    // show their start value because the pass never reached them.
    const char* name;
    std::vector<std::pair<F, std::string>> typed;
    EFloatingPointError::Kind kind;
    const char* message;
    std::vector<std::string> lines;
    std::map<F, std::string> texts;
};

void PrintTo(const TFaultCase& c, std::ostream* os) { *os << c.name; }

class RecalculateFault : public testing::TestWithParam<TFaultCase> {};

TEST_P(RecalculateFault, EndsThePassWithTheArithmeticError) {
    const TFaultCase& c = GetParam();
    TDesignFixture d;
    d.Type(c.typed);
    try {
        Recalculate(d.state, d.view);
        FAIL() << "no error";
    } catch (const EFloatingPointError& e) {
        EXPECT_EQ(c.kind, e.kind());
        EXPECT_STREQ(c.message, e.what());
    }
    EXPECT_EQ(c.lines, d.Messages());  // no prompt line
    for (const auto& [field, text] : c.texts) EXPECT_EQ(text, d.view.Text(field)) << FieldName(field);
    for (const std::string& text : d.view.texts) {
        EXPECT_EQ(text.find("INF"), std::string::npos);
        EXPECT_EQ(text.find("NAN"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecalculateFault,
    testing::Values(
        // The supply is tested after L_1MHz: V_in + V_f - V_switch is exactly 0.
        TFaultCase{"SupplySumZeroInInductanceProposal",
                   {{F::u_in, ""}, {F::u_f, "0.21"}},
                   EFloatingPointError::Kind::ZeroDivide, "Gleitkommadivision durch Null", {},
                   {{F::u_in, ""}, {F::u_f, "0.21"}, {F::L_calc, "23.7 µH"}}},
        // 0.0004 A passes the current test, is written 0.000 and reads back 0.
        TFaultCase{"CurrentWrittenAsZero",
                   {{F::i_led, "0.0004"}},
                   EFloatingPointError::Kind::ZeroDivide, "Gleitkommadivision durch Null", {},
                   {{F::i_led, "0.000"}, {F::r_sense_calc, "0.282 Ohm"}}},
        // 0.04 µH is within 100x of the proposal of 0.74 µH, but is written 0.0.
        TFaultCase{"InductanceWrittenAsZero",
                   {{F::u_in, "7.3"}, {F::Lin, "0.04"}},
                   EFloatingPointError::Kind::ZeroDivide, "Gleitkommadivision durch Null",
                   {msg::VinBelowMin, msg::VinMarginAdded},
                   {{F::Lin, "0.0"}, {F::L_calc, "0.7 µH"}, {F::u_in, "7.72"}}},
        TFaultCase{"HugeLedVoltageOverflows",
                   {{F::u_led, "1.7e154"}},
                   EFloatingPointError::Kind::Overflow, "Gleitkommaüberlauf", {},
                   {{F::u_led, "1.7E154"}, {F::L_calc, "23.7 µH"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
