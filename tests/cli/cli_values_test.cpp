// Box values as engineers write them, and the names a user may call a
// field by: each text against what the box receives, each refusal with what
// its message says.
#include <gtest/gtest.h>

#include "box_value.h"
#include "field_names.h"
#include "number_text.h"

namespace {

using F = TField;

struct TValueCase {
    F box;
    const char* given;
    const char* boxText;  // what is typed into the box
    double value;         // what the box reads it as
};

class BoxValues : public testing::TestWithParam<TValueCase> {};

TEST_P(BoxValues, ReachTheBoxInItsUnit) {
    const TValueCase& c = GetParam();
    const TBoxValue read = ReadBoxValue(c.box, c.given);
    EXPECT_EQ("", read.problem) << c.given;
    const std::string text = read.text;
    EXPECT_EQ(c.boxText, text) << c.given;
    EXPECT_EQ(c.value, StrToFloat(text).value_or(-1)) << c.given;
}

INSTANTIATE_TEST_SUITE_P(
    Units, BoxValues,
    testing::Values(
        // A bare number is in the box's unit, handed on untouched.
        TValueCase{F::Lin, "47", "47", 47}, TValueCase{F::Lin, "4.7e-5", "4.7e-5", 4.7e-5},
        TValueCase{F::u_in, " 12 ", " 12 ", 12},
        // Inductance: prefixes move the point, so no rounding is added.
        TValueCase{F::Lin, "47u", "47", 47}, TValueCase{F::Lin, "47uH", "47", 47},
        TValueCase{F::Lin, "47µH", "47", 47}, TValueCase{F::Lin, "47\u03bcH", "47", 47},
        TValueCase{F::Lin, "0.047m", "47", 47}, TValueCase{F::Lin, "0.047mH", "47", 47},
        TValueCase{F::Lin, "4u7", "4.7", 4.7}, TValueCase{F::Lin, "4u7H", "4.7", 4.7},
        TValueCase{F::Lin, "470n", "0.47", 0.47}, TValueCase{F::Lin, "4.7e-5H", "4.7e1", 47},
        TValueCase{F::Lin, "1mH", "1000", 1000}, TValueCase{F::Lin, "22 uH", "22", 22},
        // Sense resistor: ohm in its spellings, R for the point.
        TValueCase{F::r_sense, "280m", "0.28", 0.28}, TValueCase{F::r_sense, "0R28", "0.28", 0.28},
        TValueCase{F::r_sense, "280mR", "0.28", 0.28}, TValueCase{F::r_sense, "0.28ohm", "0.28", 0.28},
        TValueCase{F::r_sense, "0.28Ohm", "0.28", 0.28}, TValueCase{F::r_sense, "0.28Ω", "0.28", 0.28},
        TValueCase{F::r_sense, "280mΩ", "0.28", 0.28}, TValueCase{F::r_sense, "1R", "1", 1},
        // m is milli, M mega: case tells them apart.
        TValueCase{F::r_sense, "1M", "1000000", 1e6}, TValueCase{F::r_sense, "1k5", "1500", 1500},
        // Current and voltages.
        TValueCase{F::i_led, "700m", "0.7", 0.7}, TValueCase{F::i_led, "700mA", "0.7", 0.7},
        TValueCase{F::i_led, "0.7A", "0.7", 0.7}, TValueCase{F::i_led, "0.7a", "0.7", 0.7},
        TValueCase{F::u_in, "12V", "12", 12}, TValueCase{F::u_in, "12v", "12", 12},
        TValueCase{F::u_in, "-5V", "-5", -5}, TValueCase{F::u_f, "600mV", "0.6", 0.6},
        TValueCase{F::u_led, "9600mV", "9.6", 9.6}, TValueCase{F::u_f, "1e2mV", "1e-1", 0.1},
        // As parts lists write them: upper case, plural units, IEC 60062's R.
        TValueCase{F::Lin, "47UH", "47", 47}, TValueCase{F::Lin, "47 µH", "47", 47},
        TValueCase{F::Lin, "4U7", "4.7", 4.7}, TValueCase{F::r_sense, "1K5", "1500", 1500},
        TValueCase{F::r_sense, "0.28ohms", "0.28", 0.28}, TValueCase{F::r_sense, "R28", "0.28", 0.28},
        TValueCase{F::r_sense, "R47", "0.47", 0.47}, TValueCase{F::r_sense, "4R7", "4.7", 4.7},
        TValueCase{F::r_sense, " 0R28 ", "0.28", 0.28}, TValueCase{F::r_sense, "-R5", "-0.5", -0.5},
        TValueCase{F::i_led, "350MA", "350000000", 3.5e8},  // M stays mega
        TValueCase{F::i_led, "0.35 amps", "0.35", 0.35}, TValueCase{F::u_in, "12 volts", "12", 12}));

struct TRefusal {
    F box;
    const char* given;
    const char* said;
};

class BoxValueRefusals : public testing::TestWithParam<TRefusal> {};

TEST_P(BoxValueRefusals, SayWhatTheBoxTakes) {
    const TRefusal& c = GetParam();
    const TBoxValue read = ReadBoxValue(c.box, c.given);
    EXPECT_FALSE(read.Read()) << c.given << " was taken as " << read.text;
    EXPECT_EQ("", read.text) << c.given;
    EXPECT_NE(read.problem.find(c.said), std::string::npos) << read.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Units, BoxValueRefusals,
    testing::Values(TRefusal{F::Lin, "12V", "V is not a unit of this box; L takes µH: 47, 47u"},
                    TRefusal{F::u_in, "47uH", "H is not a unit of this box; V_in takes V"},
                    TRefusal{F::i_led, "0.28ohm", "Ohm is not a unit of this box"},
                    TRefusal{F::r_sense, "280x", "'x' is no unit prefix (p n u µ m k M) nor unit"},
                    TRefusal{F::Lin, "47G", "'G' is no unit prefix"},
                    TRefusal{F::Lin, "47uu", "'u' is no unit prefix"},
                    TRefusal{F::u_in, "V12", "not a number"},
                    TRefusal{F::u_in, "12,5", "the decimal separator is the full stop"},
                    TRefusal{F::u_in, "0R28", "'R28' is no unit prefix"},  // R for the point: ohms only
                    TRefusal{F::r_sense, "0R28R", "'R' after the R, which names the unit already"},
                    TRefusal{F::r_sense, "4R7Ohm", "'Ohm' after the R"},
                    TRefusal{F::r_sense, "R", "not a number"}, TRefusal{F::u_in, "R28", "not a number"},
                    TRefusal{F::Lin, "47PH", "'PH' is no unit prefix"},  // P is peta, never pico
                    TRefusal{F::u_in, "1e1234567", "a number beyond the range of a double; V_in takes V"},
                    TRefusal{F::Lin, "1e300M", "a number beyond the range of a double"},
                    TRefusal{F::u_in, "12eV", "not a number"}));  // bare, the window reads 12e as 12

// What a replaced value may have meant: a bare number in the unit without
// prefix, or M written for m. The command line tries each on the design.
struct TMeaningCase {
    F box;
    const char* given;
    std::vector<std::pair<std::string, std::string>> likely;  // text to type, as shown
};

class LikelyMeanings : public testing::TestWithParam<TMeaningCase> {};

TEST_P(LikelyMeanings, ScaleTheNumberAsWritten) {
    const TMeaningCase& c = GetParam();
    std::vector<std::pair<std::string, std::string>> likely;
    for (const TLikelyMeaning& m : ReadBoxValue(c.box, c.given).likely) likely.emplace_back(m.text, m.shown);
    EXPECT_EQ(c.likely, likely) << c.given;
}

INSTANTIATE_TEST_SUITE_P(
    Units, LikelyMeanings,
    testing::Values(TMeaningCase{F::Lin, "47e-6", {{"47e-3", "0.047 µH"}, {"47e0", "47 µH"}}},
                    TMeaningCase{F::u_in, "0.015", {{"15", "15 V"}, {"15000", "15000 V"}}},
                    TMeaningCase{F::i_led, "350MA", {{"0.35", "350 mA"}}},
                    TMeaningCase{F::r_sense, "1.5M", {{"0.0015", "1.5 mOhm"}}},
                    TMeaningCase{F::i_led, "350mA", {}}, TMeaningCase{F::Lin, "47u", {}},
                    TMeaningCase{F::r_sense, "4M7", {}}));  // the point letter is no slip

struct TNameCase {
    const char* name;
    TFieldKind kind;
    std::optional<F> field;
};

class FieldNames : public testing::TestWithParam<TNameCase> {};

TEST_P(FieldNames, NameSymbolAndWordsInAnyCase) {
    const TNameCase& c = GetParam();
    EXPECT_EQ(c.field, FieldCalled(c.name, c.kind)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, FieldNames,
    testing::Values(TNameCase{"u_in", TFieldKind::Boxes, F::u_in}, TNameCase{"V_in", TFieldKind::Boxes, F::u_in},
                    TNameCase{"vin", TFieldKind::Boxes, F::u_in}, TNameCase{"V-IN", TFieldKind::Boxes, F::u_in},
                    TNameCase{"supply", TFieldKind::Boxes, F::u_in},
                    TNameCase{"V_led_total", TFieldKind::Boxes, F::u_led},
                    TNameCase{"U_f", TFieldKind::Boxes, F::u_f}, TNameCase{"I_led", TFieldKind::Boxes, F::i_led},
                    TNameCase{"R_sense", TFieldKind::Boxes, F::r_sense},
                    TNameCase{"L", TFieldKind::Boxes, F::Lin}, TNameCase{"inductance", TFieldKind::Boxes, F::Lin},
                    TNameCase{"Lin", TFieldKind::Boxes, F::Lin},
                    // Results: by name only where a result may stand.
                    TNameCase{"T_r", TFieldKind::Boxes, std::nullopt}, TNameCase{"T_r", TFieldKind::All, F::T_a},
                    TNameCase{"T_a", TFieldKind::All, F::T_a}, TNameCase{"T_f", TFieldKind::All, F::T_b},
                    TNameCase{"L_1MHz", TFieldKind::All, F::L_calc},
                    TNameCase{"Duty_cycle", TFieldKind::All, F::PWM_duty},
                    TNameCase{"duty cycle", TFieldKind::All, F::PWM_duty},
                    TNameCase{"T_mic3201", TFieldKind::All, F::t_pwm},
                    TNameCase{"I_led_actual", TFieldKind::All, F::i_led_real},
                    TNameCase{"frequency", TFieldKind::All, F::f_mic3201},
                    TNameCase{"", TFieldKind::All, std::nullopt},
                    TNameCase{"__u_in--", TFieldKind::Boxes, F::u_in}, TNameCase{"V in", TFieldKind::Boxes, F::u_in},
                    TNameCase{"V_out", TFieldKind::All, std::nullopt}));

// No two fields share a name once case, '-' and '_' are dropped.
TEST(FieldNames, EveryNameLeadsToOneField) {
    for (int i = 0; i < kFieldCount; ++i)
        for (const std::string& name : NamesOf(static_cast<F>(i)))
            EXPECT_EQ(static_cast<F>(i), FieldCalled(name, TFieldKind::All)) << name;
}

struct THintCase {
    const char* typed;
    const char* hint;  // empty: too far from every name
};

class NameHints : public testing::TestWithParam<THintCase> {};

TEST_P(NameHints, SlipsGetTheNearestName) {
    const std::vector<std::string> names = AllNames(TFieldKind::All);
    EXPECT_EQ(GetParam().hint, NearestName(GetParam().typed, names)) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Names, NameHints,
                         testing::Values(THintCase{"vinn", "V_in"}, THintCase{"V_n", "V_in"},
                                         THintCase{"inductanse", "inductance"},
                                         THintCase{"frequncy", "frequency"}, THintCase{"T_rr", "T_r"},
                                         THintCase{"supplyvoltag", "supply-voltage"},
                                         THintCase{"colour", ""}, THintCase{"xyz", ""},
                                         // One letter is no slip for another.
                                         THintCase{"x", ""}, THintCase{"q", ""}, THintCase{"Lnn", "Lin"}));

}  // namespace
