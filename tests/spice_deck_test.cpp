#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "design_fixture.h"
#include "spice_deck.h"
#include "spice_number.h"

namespace {

struct TSpiceCase {
    double value;
    const char* text;
};

void PrintTo(const TSpiceCase& c, std::ostream* os) { *os << c.text; }

class SpiceNumberCases : public testing::TestWithParam<TSpiceCase> {};

TEST_P(SpiceNumberCases, WritesSpiceScaleSuffixes) {
    EXPECT_EQ(SpiceNumber(GetParam().value), GetParam().text);
}

// Every scale, the edges between two (a value that rounds up to the next),
// signs, and the exponent beyond the suffixes. "M" would be milli and "µ"
// unknown to SPICE: neither appears.
INSTANTIATE_TEST_SUITE_P(
    SpiceNumber, SpiceNumberCases,
    testing::Values(TSpiceCase{0.001, "1m"}, TSpiceCase{47e-6, "47u"}, TSpiceCase{2.2e-3, "2.2m"},
                    TSpiceCase{1e6, "1Meg"}, TSpiceCase{0.28, "280m"}, TSpiceCase{12, "12"},
                    TSpiceCase{0, "0"}, TSpiceCase{-0.1975, "-197.5m"}, TSpiceCase{100e-9, "100n"},
                    TSpiceCase{13.5e-12, "13.5p"}, TSpiceCase{1e-15, "1f"}, TSpiceCase{2.2e3, "2.2k"},
                    TSpiceCase{33e9, "33G"}, TSpiceCase{1e12, "1T"}, TSpiceCase{999.99999999, "1k"},
                    TSpiceCase{999999.9999, "1Meg"}, TSpiceCase{0.99999999999e-3, "1m"},
                    TSpiceCase{1.5e15, "1.5e+15"}, TSpiceCase{4.2e-18, "4.2e-18"},
                    TSpiceCase{123456789.4, "123.456789Meg"}, TSpiceCase{0.1 + 0.2, "300m"}));

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::string& deck, const std::string& start) {
    for (const std::string& line : Lines(deck))
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

// The default design's parts in SPICE's notation, each element line under
// a comment, the four measurements, and nothing but ASCII.
TEST(SpiceDeck, DefaultDesignInSpiceNotation) {
    const TPassedDesign design({});
    const TSpiceDeck deck = WriteSpiceDeck(design.state, "");
    ASSERT_TRUE(deck.notWritten.empty()) << deck.notWritten;
    const std::string& d = deck.text;
    for (const char* line :
         {"Vin vin 0 DC 12", "Rsense vin cs 280m", "Vled cs led DC 6.8", "L1 led lx 47u IC=",
          ".model swlx SW(VT=250m VH=0 RON=300m ROFF=1Meg)", "D1 lx vin dfw",
          ".model swcmp SW(VT=-197.5m VH=17.5m", ".meas tran i_led_avg ", ".meas tran i_led_pp pp i(Vled)",
          ".meas tran f_sw ", ".meas tran duty ", ".tran "})
        EXPECT_TRUE(HasLine(d, line)) << line << "\n" << d;
    EXPECT_TRUE(d.ends_with("\n.end\n"));
    for (const char c : d) EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << "non-ASCII in the deck";
    // Each part of the circuit under a comment with the design's value and unit.
    for (const char* label : {"* supply: V_in = 12 V", "* sense resistor between VIN and CS: R_sense = 0.28 ohm",
                              "* LED string: V_led_total = 6.8 V", "* inductor: L = 47 uH",
                              "* switch at LX: the chip's on-resistance R_switch = 0.3 ohm",
                              "* free-wheeling diode: U_f = 0.6 V",
                              "* current-mode comparator: on below V_sense_low = 0.18 V across R_sense, off above "
                              "V_sense_high = 0.215 V"})
        EXPECT_TRUE(HasLine(d, label)) << label;
}

// Without a delay asked for, the deck runs with its smallest, 1/200 of the
// shorter ideal ramp; a longer one asked for goes into the line as given.
TEST(SpiceDeck, LoopDelay) {
    const TPassedDesign design({});
    const double t_off = 0.125 / (7.5975 / 47);  // µs, the shorter ramp
    const TSpiceDeck smallest = WriteSpiceDeck(design.state, "");
    EXPECT_NEAR(smallest.loopDelay, t_off / 200, 1e-12);
    EXPECT_EQ(smallest.smallestDelay, smallest.loopDelay);
    const TSpiceDeck sixty = WriteSpiceDeck(design.state, "", 0.06);
    EXPECT_DOUBLE_EQ(sixty.loopDelay, 0.06);
    EXPECT_TRUE(HasLine(sixty.text, "Tdelay line 0 gate 0 Z0=50 TD=60n")) << sixty.text;
    // A delay below the smallest is raised to it.
    EXPECT_EQ(WriteSpiceDeck(design.state, "", 0).text, smallest.text);
    // A longer delay means longer periods: the run lasts longer.
    EXPECT_GT(sixty.stopTime, smallest.stopTime);
}

// No deck for a design whose pass stopped (its results are stale), nor for
// one whose supply cannot drive the string: one line says why.
TEST(SpiceDeck, RefusedWithOneLine) {
    const TPassedDesign design({});
    const TSpiceDeck faulted = WriteSpiceDeck(design.state, "Gleitkommaüberlauf (floating-point overflow)");
    EXPECT_TRUE(faulted.text.empty());
    EXPECT_EQ(faulted.notWritten,
              "no deck: the pass stopped on an arithmetic error (Gleitkommaüberlauf (floating-point overflow))");

    TDesignState starved = design.state;
    starved.V_in = 5;
    const TSpiceDeck low = WriteSpiceDeck(starved, "");
    EXPECT_TRUE(low.text.empty());
    EXPECT_NE(low.notWritten.find("cannot drive"), std::string::npos);
    EXPECT_EQ(low.notWritten.find('\n'), std::string::npos);

    TDesignState overflow = design.state;
    overflow.L = 1e-320;  // the slopes overflow
    const TSpiceDeck huge = WriteSpiceDeck(overflow, "");
    EXPECT_TRUE(huge.text.empty());
    EXPECT_NE(huge.notWritten.find("arithmetic error"), std::string::npos) << huge.notWritten;
}

}  // namespace
