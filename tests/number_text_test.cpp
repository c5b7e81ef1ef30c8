/*
 * Checks the number-to-text and text-to-number functions against exact expected results.
 * FormatFloat turns a double into fixed-point or E-form text, StrToFloat reads text and returns an
 * empty result when it refuses it, and TextToField turns such a refusal into positive zero. The
 * separator is passed to each call as an argument, so the tests share no state and can run in any
 * order. The tables cluster at limits: ties, the cut at 18 digits, the switch to the E form and
 * the range of a double.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "number_text.h"

namespace {

// The full stop is the separator unless a test gives another.
class NumberText : public testing::Test {};

struct TFormatCase {
    double value;
    TPattern pattern;
    const char* text;
};

// The rows fix two rounding steps: the value is first taken to 18 significant digits, then cut to
// the pattern with ties away from zero. So 1000.005, stored slightly below the tie, becomes
// 1000.00500000000000 and ends as 1000.01, while 0.285 is still below the tie after 18 digits and
// ends as 0.28. From 1e18 on the pattern no longer counts: the text takes up to 15 significant
// digits and an exponent.
TEST_F(NumberText, FormatFloatTable) {
    const TFormatCase cases[] = {
        {0.125, TPattern::p0_00, "0.13"},      // tie goes away from zero
        {2.5, TPattern::p0, "3"},
        {-2.5, TPattern::p0, "-3"},
        {0.4, TPattern::p0, "0"},
        {0.0005, TPattern::p0_000, "0.001"},   // cut before the first digit, carried in
        {-0.004, TPattern::p0_00, "0.00"},     // no minus on a zero result
        {-0.0004, TPattern::p0_000, "0.000"},
        {-0.005, TPattern::p0_00, "-0.01"},
        {0.285, TPattern::p0_00, "0.28"},      // 0.284999999999999976 in 18 digits
        {1000.005, TPattern::p0_00, "1000.01"},  // 1000.00500000000000 in 18 digits
        {99.995, TPattern::p0_00, "100.00"},
        {12, TPattern::p0_0, "12.0"},
        {0.7, TPattern::p0_000, "0.700"},
        {1234.5, TPattern::p0, "1235"},        // no thousands separator
        {-0.0, TPattern::p0_00, "0.00"},
        {0.0, TPattern::p0, "0"},
        {9.96, TPattern::p0_0, "10.0"},        // carry adds an integer digit
        {0.96, TPattern::p0, "1"},
        {0.0004, TPattern::p0_000, "0.000"},
        {1e-300, TPattern::p0_000, "0.000"},
        {std::numeric_limits<double>::denorm_min(), TPattern::p0, "0"},
        {99999, TPattern::p0_0, "99999.0"},
        {150000, TPattern::p0, "150000"},
        {17020.4, TPattern::p0_0, "17020.4"},
        {197.5, TPattern::p0_000, "197.500"},
        {1e18, TPattern::p0_00, "1E18"},
        {-2.5e20, TPattern::p0, "-2.5E20"},
        {1.7e154, TPattern::p0_00, "1.7E154"},
        {DBL_MAX, TPattern::p0, "1.79769313486232E308"},
        {999999999999999872.0, TPattern::p0_00, "999999999999999872.00"},  // largest below 10^18
        {123456.789012345678, TPattern::p0_000, "123456.789"},
        {0.49999999999999994, TPattern::p0_000, "0.500"},  // largest double below one half
        {0.49999999999999994, TPattern::p0, "0"},
        {99999999999999.98, TPattern::p0, "100000000000000"},  // carry into a 15th digit
        {123456789012345.67, TPattern::p0_000, "123456789012345.672"},  // all 18 digits kept
        {98765432109876544.0, TPattern::p0_000, "98765432109876544.000"},  // zeros after them
        {9.999999999999999e20, TPattern::p0, "1E21"},  // 15 digits carry into the exponent
        {1.234567890123456e25, TPattern::p0_0, "1.23456789012346E25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormatFloat(c.pattern, c.value)) << "value " << c.value;
}

TEST_F(NumberText, FormatFloatInfinityAndNan) {
    EXPECT_EQ("INF", FormatFloat(TPattern::p0_00, INFINITY));
    EXPECT_EQ("-INF", FormatFloat(TPattern::p0_00, -INFINITY));
    EXPECT_EQ("NAN", FormatFloat(TPattern::p0, NAN));
}

// A unit follows the number after a space, in every form of text; one
// longer than the number's own buffer holds is added all the same.
TEST_F(NumberText, FormatFloatWithUnit) {
    const TDecimalSeparator comma(",");
    EXPECT_EQ("0,282 Ohm", FormatFloat(TPattern::p0_000, 0.282, comma, "Ohm"));
    EXPECT_EQ("-123456789012345,672 µH", FormatFloat(TPattern::p0_000, -123456789012345.67, comma, "µH"));
    EXPECT_EQ("-1,79769313486232E308 kHz", FormatFloat(TPattern::p0, -DBL_MAX, comma, "kHz"));
    EXPECT_EQ("12,00 microhenries", FormatFloat(TPattern::p0_00, 12, comma, "microhenries"));
    EXPECT_EQ("-INF A", FormatFloat(TPattern::p0_000, -INFINITY, comma, "A"));
    EXPECT_EQ("NAN %", FormatFloat(TPattern::p0, NAN, comma, "%"));
    EXPECT_EQ("7", FormatFloat(TPattern::p0, 7, comma, ""));
}

struct TParseCase {
    const char* text;
    double value;
};

// Spaces on either side are skipped, digits may be absent before or after the separator, and an
// exponent mark without digits counts as exponent zero, so 1e+ reads as 1. Even a lone separator
// is accepted and gives 0.
TEST_F(NumberText, StrToFloatAcceptsTheGrammar) {
    const TParseCase cases[] = {
        {"  12.5  ", 12.5}, {"+5", 5},     {"5.", 5},     {".5", 0.5},      {".", 0},
        {"1e3", 1000},      {"1E-3", 0.001}, {"1e", 1},   {"1e+", 1},       {"-3.25", -3.25},
        {"0.285", 0.285},
    };
    for (const auto& c : cases) {
        const auto parsed = StrToFloat(c.text);
        // ASSERT ends the test here, because the next line dereferences the result and an empty
        // one holds no value.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(c.value, *parsed) << c.text;
    }
    const auto minusZero = StrToFloat("-0");
    ASSERT_TRUE(minusZero.has_value());
    // -0.0 == 0.0 holds, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(*minusZero));
    EXPECT_EQ(1e-5, *StrToFloat("1e-00000000000000000005"));
    EXPECT_EQ(1e300, *StrToFloat("1e300"));
    EXPECT_EQ(1.7e154, *StrToFloat("1.7E154"));
}

TEST_F(NumberText, StrToFloatRejectsEverythingElse) {
    // Tabs are refused although spaces are skipped, and digits must be ASCII. A refusal applies to
    // the whole text, so 12a does not yield 12.
    const char* invalid[] = {
        "",      "   ",     "-",      "+",      "- 5",     "+-5",   "--5",   "1,000.5",
        "12a",   "0x10",    "1\t",    "\t1",    "1e5000",  "1..2",  "1.2.3", "e5",
        "1 2",   "1e5 5",   "1e--5",  "inf",    "nan",     "1e50000", "５",  "1e4999",
    };
    for (const char* text : invalid) EXPECT_FALSE(StrToFloat(text).has_value()) << '"' << text << '"';
}

// Another exponent digit is taken only while the number so far is below 500: 1e500 is read through
// 5, 50 and 500, while 1e5000 meets one more digit after 500. Both come back empty, so the results
// alone do not show which rule refused them.
TEST_F(NumberText, ExponentDigitsReadWhileBelowFiveHundred) {
    EXPECT_FALSE(StrToFloat("1e500").has_value());    // read, but beyond a double
    EXPECT_FALSE(StrToFloat("1e5000").has_value());   // a digit after 500: invalid
    EXPECT_TRUE(StrToFloat("1e-499").has_value());    // too small: zero
    EXPECT_TRUE(StrToFloat("0e499").has_value());
}

TEST_F(NumberText, TextToFieldReadsFailuresAsPositiveZero) {
    for (const char* text : {"", "abc", "1e400", "-1e400", "12a"}) {
        const double v = TextToField(text);
        EXPECT_EQ(0.0, v) << text;
        // The sign needs its own check, since EXPECT_EQ takes -0.0 for 0.0; -1e400 must not leave
        // its minus behind.
        EXPECT_FALSE(std::signbit(v)) << text;
    }
    EXPECT_EQ(0.0, TextToField("1e-400"));
    // Underflow is a valid reading and not a failure, so here the minus is kept.
    EXPECT_TRUE(std::signbit(TextToField("-1e-400")));
    EXPECT_TRUE(std::signbit(TextToField("-0")));
    EXPECT_EQ(std::numeric_limits<double>::denorm_min(), TextToField("4.9406564584124654e-324"));
    EXPECT_EQ(DBL_MAX, TextToField("1.7976931348623157e308"));
    EXPECT_EQ(0.0, TextToField("1.8e308"));
}

TEST_F(NumberText, ShortTextsReachTheNearestDouble) {
    // Up to six significant digits with at most five decimals.
    const char* texts[] = {"0.28", "0.287", "12.346", "6.8", "0.00001", "99999.5", "1.23456", "7.725"};
    // strtod takes its decimal point from the C locale, so this comparison relies on that locale
    // using a full stop.
    for (const char* t : texts) EXPECT_EQ(std::strtod(t, nullptr), TextToField(t)) << t;
}

TEST_F(NumberText, CommaSeparatorGroup) {
    const TDecimalSeparator comma(",");
    EXPECT_EQ("0,700", FormatFloat(TPattern::p0_000, 0.7, comma));
    EXPECT_EQ("1E18", FormatFloat(TPattern::p0_00, 1e18, comma));
    EXPECT_EQ("-2,5E20", FormatFloat(TPattern::p0, -2.5e20, comma));
    EXPECT_EQ("1,23456789012346E20", FormatFloat(TPattern::p0, 1.2345678901234567e20, comma));
    EXPECT_EQ(0.7, *StrToFloat("0,7", comma));
    EXPECT_EQ(0.0, *StrToFloat(",", comma));
    // The given separator replaces the full stop instead of joining it.
    EXPECT_FALSE(StrToFloat("0.7", comma).has_value());
    EXPECT_FALSE(StrToFloat("1.000,5", comma).has_value());
    EXPECT_EQ(0.0, TextToField("0.7", comma));
    EXPECT_EQ("0.700", FormatFloat(TPattern::p0_000, 0.7));  // the default stays the full stop
}

TEST_F(NumberText, SeparatorLongerThanOneCharacterIsRefused) {
    // The limit is one character, not one byte: a single U+066B takes two bytes in UTF-8 and is
    // accepted by the next test. A refused text leaves the object with the full stop.
    const TDecimalSeparator refused("\u066B\u066B\u066B");  // three characters, six bytes
    EXPECT_EQ(".", refused.Text());
    EXPECT_EQ("12.50", FormatFloat(TPattern::p0_00, 12.5, refused));
}

TEST_F(NumberText, MultiByteSeparator) {
    const TDecimalSeparator arabic("\u066B");  // Arabic decimal separator
    EXPECT_EQ("12\u066B50", FormatFloat(TPattern::p0_00, 12.5, arabic));
    EXPECT_EQ(12.5, *StrToFloat("12\u066B5", arabic));
    EXPECT_FALSE(StrToFloat("12\xD9", arabic).has_value());  // half a separator
}

TEST_F(NumberText, SeparatorFromLocalePoint) {
    EXPECT_EQ(",", SeparatorFromLocalePoint(",").Text());
    EXPECT_EQ(".", SeparatorFromLocalePoint("").Text());
    EXPECT_EQ(".", SeparatorFromLocalePoint(".,").Text());
    EXPECT_EQ("\u066B", SeparatorFromLocalePoint("\u066B").Text());
    EXPECT_EQ(".", SeparatorFromLocalePoint("\xD9").Text());  // broken UTF-8
}

TEST_F(NumberText, LongAndStrangeTextsNeverThrow) {
    std::string digits(10000, '9');
    EXPECT_FALSE(StrToFloat(digits).has_value());                   // 10^10000: beyond
    EXPECT_EQ(0.0, *StrToFloat("0." + std::string(10000, '0') + "1"));  // too small: zero
    EXPECT_NEAR(1.0, *StrToFloat("0." + std::string(5000, '9')), 1e-15);
    EXPECT_EQ(1.0, *StrToFloat(std::string(5000, '0') + "1"));
    std::string exponent = "1e" + std::string(5000, '0') + "3";
    EXPECT_EQ(1000.0, *StrToFloat(exponent));
    // The explicit length keeps the NUL in the string; without it the text would end after the 1
    // and be accepted.
    std::string binary("1\0 2", 4);
    EXPECT_FALSE(StrToFloat(binary).has_value());
    // The literal is split because a hex escape takes in all hex digits that follow it, here the 1
    // and the 2.
    EXPECT_FALSE(StrToFloat("\xE2\x80\x8F" "12").has_value());  // right-to-left mark
}

}  // namespace
