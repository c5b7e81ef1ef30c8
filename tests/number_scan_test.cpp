// The one scanner of numbers and the readers on it: what the scanner finds in
// a text, and what each reader accepts around a number, side by side.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "box_value.h"
#include "number_scan.h"
#include "number_text.h"
#include "plain_number.h"

namespace {

struct TScanCase {
    const char* text;
    const char* separator;
    const char* intDigits;
    const char* fracDigits;
    bool hasSeparator;
    bool hasExponent;
    int exponent;
    bool exponentTooLong;
    std::size_t end;  // where the number stops; 0 when none was found
};

class NumberScan : public testing::TestWithParam<TScanCase> {};

TEST_P(NumberScan, FindsTheNumbersParts) {
    const TScanCase& c = GetParam();
    const TNumberScan s = ScanNumber(c.text, 0, c.separator);
    EXPECT_EQ(c.intDigits, s.intDigits) << c.text;
    EXPECT_EQ(c.fracDigits, s.fracDigits) << c.text;
    EXPECT_EQ(c.hasSeparator, s.hasSeparator) << c.text;
    EXPECT_EQ(c.hasExponent, s.hasExponent) << c.text;
    EXPECT_EQ(c.exponent, s.exponent) << c.text;
    EXPECT_EQ(c.exponentTooLong, s.exponentTooLong) << c.text;
    EXPECT_EQ(c.end, s.end) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Parts, NumberScan,
    testing::Values(
        TScanCase{"12.50", ".", "12", "50", true, false, 0, false, 5},
        TScanCase{"-.5e-3V", ".", "", "5", true, true, -3, false, 6},  // the unit is left over
        TScanCase{"+7E+2", ".", "7", "", false, true, 2, false, 5},
        TScanCase{"1e", ".", "1", "", false, true, 0, false, 2},        // an E without digits
        TScanCase{".", ".", "", "", true, false, 0, false, 1},          // a lone separator
        TScanCase{"12,5", ",", "12", "5", true, false, 0, false, 4},    // the caller's separator
        TScanCase{"12,5", ".", "12", "", false, false, 0, false, 2},
        TScanCase{"3\u00a05", "\u00a0", "3", "5", true, false, 0, false, 4},  // a separator of two bytes
        TScanCase{"1e499", ".", "1", "", false, true, 499, false, 5},
        TScanCase{"1e500", ".", "1", "", false, true, 500, false, 5},
        TScanCase{"1e5000", ".", "1", "", false, true, 500, true, 6},  // a digit after 500
        TScanCase{"1e1234567", ".", "1", "", false, true, 1234, true, 9},
        TScanCase{" 7", ".", "", "", false, false, 0, false, 0},        // blanks are the readers' own
        TScanCase{"-", ".", "", "", false, false, 0, false, 0},
        TScanCase{"e5", ".", "", "", false, false, 0, false, 0},
        TScanCase{"R28", ".", "", "", false, false, 0, false, 0}));

TEST(NumberScan, GathersTheFirst19SignificantDigits) {
    const TNumberScan s = ScanNumber("000123.4500000000000000009", 0, ".");
    EXPECT_EQ(22, s.significant);
    EXPECT_EQ(1234500000000000000u, s.mantissa);
    EXPECT_EQ(0u, ScanNumber("-0.000", 0, ".").mantissa);
    EXPECT_TRUE(ScanNumber("-0.000", 0, ".").negative);
}

TEST(NumberScan, StartsWhereItIsTold) {
    const TNumberScan s = ScanNumber("u_in=6.5:20", 5, ".");
    EXPECT_EQ("6", s.intDigits);
    EXPECT_EQ("5", s.fracDigits);
    EXPECT_EQ(8u, s.end);
}

// Each reader's rule around the number, for the same texts: the window's
// StrToFloat, a box value on the command line (bare: as the window reads
// it), a range's FROM, TO or STEP (strict, blanks around allowed).
struct TRuleCase {
    const char* text;
    std::optional<double> window;
    std::optional<double> box;  // V_in's text read back
    TPlainNumber::TKind range;
    std::optional<double> rangeValue;
};

class ReaderRules : public testing::TestWithParam<TRuleCase> {};

TEST_P(ReaderRules, OneRuleForBlanksEachItsOwnAroundTheNumber) {
    const TRuleCase& c = GetParam();
    EXPECT_EQ(c.window, StrToFloat(c.text)) << c.text;
    const TBoxValue box = ReadBoxValue(TField::u_in, c.text);
    EXPECT_EQ(c.box.has_value(), box.Read()) << c.text << ": " << box.problem;
    if (c.box && box.Read()) {
        EXPECT_EQ(c.box, StrToFloat(box.text)) << c.text;
    }
    const TPlainNumber range = ReadPlainNumber(c.text);
    EXPECT_EQ(c.range, range.kind) << c.text;
    if (c.rangeValue) {
        EXPECT_EQ(*c.rangeValue, range.value) << c.text;
    }
}

using K = TPlainNumber::TKind;
constexpr std::nullopt_t no = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Texts, ReaderRules,
    testing::Values(
        TRuleCase{"7", 7, 7, K::Number, 7}, TRuleCase{" 7", 7, 7, K::Number, 7},
        TRuleCase{"7  ", 7, 7, K::Number, 7}, TRuleCase{" -1.5e-3 ", -1.5e-3, -1.5e-3, K::Number, -1.5e-3},
        TRuleCase{"+.5", 0.5, 0.5, K::Number, 0.5}, TRuleCase{"5.", 5, 5, K::Number, 5},
        // Blanks are spaces only, and never inside the number.
        TRuleCase{"\t7", no, no, K::NotANumber, no}, TRuleCase{"7 5", no, no, K::NotANumber, no},
        TRuleCase{"- 7", no, no, K::NotANumber, no},
        // The window reads an E without digits and a lone point; a range wants digits.
        TRuleCase{"1e", 1, 1, K::NotANumber, no}, TRuleCase{".", 0, 0, K::NotANumber, no},
        TRuleCase{"1,5", no, no, K::NotANumber, no}, TRuleCase{"", no, no, K::NotANumber, no},
        // Beyond a double: a number all the same, out of range.
        TRuleCase{"1e400", no, no, K::OutOfRange, no}, TRuleCase{"1e1234567", no, no, K::OutOfRange, no},
        TRuleCase{"-1e5000", no, no, K::OutOfRange, no},
        TRuleCase{"1e-400", 0, 0, K::Number, 0},  // too small is the nearest double
        // A unit: the box's reader only.
        TRuleCase{"12V", no, 12, K::NotANumber, no}, TRuleCase{" 12 V ", no, 12, K::NotANumber, no}));

// A number beyond a double is said to be one, wherever its exponent ends.
TEST(ReaderRules, OutOfRangeIsSaidSo) {
    for (const char* text : {"1e1234567", "1e400", "2e308V", "1e308k", "9e99999999999999999"}) {
        const TBoxValue read = ReadBoxValue(TField::u_in, text);
        EXPECT_NE(std::string::npos, read.problem.find("beyond the range of a double")) << text << ": " << read.problem;
    }
}

}  // namespace
