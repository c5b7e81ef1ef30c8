/*
 * Types random values into the input boxes of up to 3000 designs, runs one or two passes on each
 * and checks what must hold whatever the input. RandomValue and Typed make the texts. Each design
 * then ends in one of two ways: completed, with its fields, message lines and state checked
 * against one another, or in an arithmetic fault, which must have one of four known causes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "design_fixture.h"
#include "fp_error.h"
#include "messages.h"
#include "recalculate.h"
#include "support/field_check.h"

namespace {

using F = TField;

// A value the user might type: mostly ordinary, often on or past a limit.
double RandomValue(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double u = unit(rng);
    // Four in ten values are ordinary, from 0 to 30; the six other cases get one in ten each. With
    // u = 0.5, case 3 gives 101000 and case 5 gives 1e-150.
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

// Typed values are clamped at 0 or replaced by the pass, so only the supply
// may show a minus; these fields stay small enough never to need the E form.
bool MayBeNegative(F field) { return field == F::u_in; }
// A field not listed here may show an E, so a new field goes unchecked until it is added.
bool NeverInEForm(F field) {
    switch (field) {
        case F::i_led: case F::r_sense: case F::r_sense_calc: case F::i_led_pp:
        case F::i_sense_peak: case F::i_led_real: case F::PWM_duty: return true;
        default: return false;
    }
}

TEST(RecalculateInvariants, ManyGeneratedDesigns) {
    // The fixed seed makes a failing design number repeatable. The standard leaves the
    // distributions' algorithms open, so another library may generate other designs.
    std::mt19937_64 rng(20261215);
    int completed = 0, faults = 0;
    for (int i = 0; i < 3000; ++i) {
        TDesignFixture d;
        for (int b = 0; b < kInputBoxCount; ++b)
            if (rng() % 2) d.Type(static_cast<F>(b), Typed(RandomValue(rng)));
        // Copied before the pass, which overwrites the inputs it replaces; the fault check below
        // needs the values as typed.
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
            // No message yet and no supply: the fault came before the pass had reported anything
            // about the supply.
            const bool supplySumZero = d.Messages().empty() && before.V_in == 0;
            EXPECT_TRUE(hugeInput || currentWrittenZero || inductanceWrittenZero || supplySumZero)
                << e.what() << " at design " << i;
            for (const std::string& text : d.view.texts)
                EXPECT_TRUE(text.find("INF") == std::string::npos &&
                            text.find("NAN") == std::string::npos) << text;
            continue;
        }
        for (int f = 0; f < kFieldCount; ++f) {
            const F field = static_cast<F>(f);
            const std::string& text = d.view.Text(field);
            EXPECT_TRUE(field_check::IsFieldText(field, text, d.view.DecimalSeparator()))
                << FieldName(field) << " \"" << text << "\" at design " << i;
            EXPECT_TRUE(MayBeNegative(field) || !text.starts_with('-')) << FieldName(field) << " " << text;
            EXPECT_TRUE(!NeverInEForm(field) || text.find('E') == std::string::npos)
                << FieldName(field) << " " << text;
        }
        for (const std::string& line : d.Messages()) EXPECT_TRUE(field_check::IsKnownLine(line)) << line;
        EXPECT_LE(d.state.I_led, 1.0);
        EXPECT_EQ(msg::Prompt, d.Messages().back());
        // Text and state must agree, or the next pass would start from a value the user does not
        // see.
        for (int b = 0; b < kInputBoxCount; ++b)
            EXPECT_TRUE(field_check::ShowsValue(d.state, static_cast<F>(b), d.view.Text(static_cast<F>(b)),
                                                d.view.DecimalSeparator()))
                << FieldName(static_cast<F>(b)) << " at design " << i;
        // One broken design is enough; thousands more would bury its message.
        if (HasFailure()) break;
    }
    // The generator must reach both outcomes, or it tests too little.
    EXPECT_GT(completed, 1000);
    EXPECT_GT(faults, 0);
}

}  // namespace
