#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <regex>

#include "design_fixture.h"
#include "fp_error.h"
#include "messages.h"
#include "recalculate.h"

namespace {

using F = TField;

// A value the user might type: mostly ordinary, often on or past a limit.
double RandomValue(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double u = unit(rng);
    switch (std::uniform_int_distribution<int>(0, 9)(rng)) {
        case 0: return 0;
        case 1: return -10 * u;
        case 2: return 1e-4 + 1e-2 * u;
        case 3: return 1e3 + 2e5 * u;
        case 4: return std::pow(10.0, 100 + 200 * u);   // huge: may overflow
        case 5: return std::pow(10.0, -300 * u);        // tiny
        default: return 30 * u;
    }
}

std::string Typed(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Shape of each field's text: the number in its pattern (or the general E
// form of huge values), then the suffix.
const std::regex& Shape(F field) {
    static const std::map<F, std::regex> shapes = {
        {F::u_in, std::regex(R"(-?\d+\.\d{2}|-?\d(\.\d+)?E\d+)")},
        {F::u_led, std::regex(R"(\d+\.\d{2}|\d(\.\d+)?E\d+)")},
        {F::u_f, std::regex(R"(\d+\.\d{2}|\d(\.\d+)?E\d+)")},
        {F::i_led, std::regex(R"(\d\.\d{3})")},
        {F::r_sense, std::regex(R"(\d+\.\d{3})")},
        {F::Lin, std::regex(R"(\d+(\.\d)?|\d(\.\d+)?E\d+)")},
        {F::r_sense_calc, std::regex(R"(\d+\.\d{3} Ohm)")},
        {F::L_calc, std::regex(R"((\d+\.\d|\d(\.\d+)?E\d+) µH)")},
        {F::f_mic3201, std::regex(R"((\d+|\d(\.\d+)?E\d+) kHz)")},
        {F::t_pwm, std::regex(R"((\d+\.\d|\d(\.\d+)?E\d+) µs)")},
        {F::i_led_pp, std::regex(R"(\d+\.\d{3} A)")},
        {F::i_sense_peak, std::regex(R"(\d+\.\d{3} A)")},
        {F::i_led_real, std::regex(R"(\d+\.\d{3} A)")},
        {F::PWM_duty, std::regex(R"(\d+ %)")},
        {F::T_a, std::regex(R"((\d+\.\d|\d(\.\d+)?E\d+) µs)")},
        {F::T_b, std::regex(R"((\d+\.\d|\d(\.\d+)?E\d+) µs)")},
    };
    return shapes.at(field);
}

bool IsKnownLine(const std::string& line) {
    for (const char* known : msg::All)
        if (line == known) return true;
    return false;
}

// A box holds the value its text shows, or the value whose text it shows
// when the last write left the text unchanged.
bool ParameterMatchesText(TDesignState& state, F box, const std::string& text) {
    const double value = BoxParameter(state, box);
    if (TextToField(text) == value) return true;
    if (box == F::Lin)  // written "0.0" by the frequency tests whatever its size
        return FormatFloat(TPattern::p0, value) == text || FormatFloat(TPattern::p0_0, value) == text;
    return FormatFloat(BoxPattern(box, value), value) == text;
}

TEST(RecalculateInvariants, ManyGeneratedDesigns) {
    std::mt19937_64 rng(20261215);
    int completed = 0, faults = 0;
    for (int i = 0; i < 3000; ++i) {
        TDesignFixture d;
        for (int b = 0; b < kInputBoxCount; ++b)
            if (rng() % 2) d.Type(static_cast<F>(b), Typed(RandomValue(rng)));
        const TDesignState before = d.state;
        const int passes = 1 + static_cast<int>(rng() % 2);
        try {
            for (int p = 0; p < passes; ++p) Recalculate(d.state, d.view);
            ++completed;
        } catch (const EFloatingPointError& e) {
            ++faults;
            // Only the cases the order of tests cannot protect.
            const bool hugeInput = std::fabs(before.V_in) > 1e100 || before.V_led_total > 1e100 ||
                                   before.V_f > 1e100 || before.L > 1e100;
            const bool currentWrittenZero = d.view.Text(F::i_led) == "0.000";
            const bool inductanceWrittenZero = d.view.Text(F::Lin) == "0.0";
            const bool supplySumZero = d.view.messages.empty() && before.V_in == 0;
            EXPECT_TRUE(hugeInput || currentWrittenZero || inductanceWrittenZero || supplySumZero)
                << e.what() << " at design " << i;
            for (const std::string& text : d.view.texts)
                EXPECT_TRUE(text.find("INF") == std::string::npos &&
                            text.find("NAN") == std::string::npos) << text;
            continue;
        }
        for (int f = 0; f < kFieldCount; ++f) {
            const F field = static_cast<F>(f);
            EXPECT_TRUE(std::regex_match(d.view.Text(field), Shape(field)))
                << FieldName(field) << " \"" << d.view.Text(field) << "\" at design " << i;
        }
        for (const std::string& line : d.view.messages) EXPECT_TRUE(IsKnownLine(line)) << line;
        EXPECT_EQ(msg::Prompt, d.view.messages.back());
        for (int b = 0; b < kInputBoxCount; ++b)
            EXPECT_TRUE(ParameterMatchesText(d.state, static_cast<F>(b), d.view.Text(static_cast<F>(b))))
                << FieldName(static_cast<F>(b)) << " at design " << i;
        if (HasFailure()) break;
    }
    // The generator must reach both outcomes, or it tests too little.
    EXPECT_GT(completed, 1000);
    EXPECT_GT(faults, 0);
}

}  // namespace
