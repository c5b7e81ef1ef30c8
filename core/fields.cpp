/*
 * Holds one row of facts for each field and answers from it how a value is written, limited and
 * spoken. Facts picks the row by the enumerator's value, and the other functions start from that
 * row. FieldText gets the pattern through PatternOf and leaves the writing to FormatFloat.
 * ExitClamp tells which limit a value has passed but changes nothing itself. A box's limits or a
 * field's pattern can therefore be changed in the table alone.
 */
#include "fields.h"

#include <array>

namespace {

using P = TPattern;
using S = TDesignState;

// The rows must stand in the order of TField, because Facts finds them by position: two rows
// swapped would still compile and show each other's values. A missing row would compile too,
// leaving a last entry with a null member pointer. A box that names no exitLow or exitHigh keeps
// the infinite default, so u_in and r_sense are not clamped on that path. For Lin the typing rule
// already turns 99999 red, while the exit clamp and the whole-number pattern begin above it.
constexpr std::array<TFieldFacts, kFieldCount> kFields{{
    {.name = "u_in", .symbol = "V_in", .meaning = "supply voltage",
     .unit = "V", .unitInWords = "volts", .value = &S::V_in, .pattern = P::p0_00, .startText = "12.00",
     .box = {.maxLength = 6,
             .outOfRange = [](double x) { return x < 6 || x > 20; },
             .keepsColourInRange = true}},
    {.name = "u_led", .symbol = "V_led_total", .meaning = "total LED voltage",
     .unit = "V", .unitInWords = "volts", .value = &S::V_led_total, .pattern = P::p0_00, .startText = "6.80",
     .box = {.maxLength = 5, .typingClampsNegative = true,
             .exitLow = {0, 0, "a negative LED voltage becomes 0 V"},
             .exitHigh = {20, 20, "above 20 V the LED voltage is limited to 20 V"}}},
    {.name = "u_f", .symbol = "U_f", .meaning = "diode voltage drop",
     .unit = "V", .unitInWords = "volts", .value = &S::V_f, .pattern = P::p0_00, .startText = "0.60",
     // Above 2 V a usual diode drop is taken, not the bound.
     .box = {.maxLength = 4, .typingClampsNegative = true,
             .exitLow = {0, 0, "a negative diode drop becomes 0 V"},
             .exitHigh = {2, 0.7, "above 2 V the diode drop becomes 0.7 V"}}},
    {.name = "i_led", .symbol = "I_led", .meaning = "wanted average LED current",
     .unit = "A", .unitInWords = "amperes", .value = &S::I_led, .pattern = P::p0_000, .startText = "0.700",
     .box = {.maxLength = 5, .typingClampsNegative = true, .exitLow = {0, 0, "a negative current becomes 0 A"}}},
    // "0.287" is replaced by the start-up write at once.
    {.name = "r_sense", .symbol = "R_sense", .meaning = "current sense resistor",
     .unit = "Ohm", .unitInWords = "ohms", .value = &S::R_sense, .pattern = P::p0_000, .startText = "0.287",
     .box = {.maxLength = 5, .outOfRange = [](double x) { return !(x > 0); }}},
    {.name = "Lin", .symbol = "L", .meaning = "inductance",
     .unit = "µH", .unitInWords = "microhenries", .value = &S::L, .pattern = P::p0_0,
     .wholeNumbersAbove = 99999, .startText = "47.0",
     .box = {.maxLength = 6,
             .outOfRange = [](double x) { return x < 0 || x >= 99999; },
             .typingClampsNegative = true,
             .exitLow = {0, 1, "a negative inductance becomes 1 µH"},
             .exitHigh = {99999, 99999, "above 99999 µH the inductance is limited to 99999 µH"}}},

    // The results of the default design.
    {.name = "r_sense_calc", .symbol = "R_sense_calc", .meaning = "calculated current sense resistor",
     .unit = "Ohm", .unitInWords = "ohms", .value = &S::R_sense_calc, .pattern = P::p0_000,
     .startText = "0.282 Ohm"},
    {.name = "L_calc", .symbol = "L_1MHz", .meaning = "inductance for 1 MHz switching frequency",
     .unit = "µH", .unitInWords = "microhenries", .value = &S::L_1MHz, .pattern = P::p0_0,
     .startText = "23.7 µH"},
    {.name = "f_mic3201", .symbol = "f_mic3201", .meaning = "switching frequency",
     .unit = "kHz", .unitInWords = "kilohertz", .value = &S::f_mic3201, .pattern = P::p0,
     .startText = "500 kHz"},
    {.name = "t_pwm", .symbol = "T_mic3201", .meaning = "cycle time of the switching frequency",
     .unit = "µs", .unitInWords = "microseconds", .value = &S::T_mic3201, .pattern = P::p0_0,
     .startText = "2.0 µs"},
    {.name = "i_led_pp", .symbol = "I_led_pp", .meaning = "LED ripple current",
     .unit = "A", .unitInWords = "amperes", .value = &S::I_led_pp, .pattern = P::p0_000,
     .startText = "0.125 A"},
    {.name = "i_sense_peak", .symbol = "I_sense_peak", .meaning = "LED peak current",
     .unit = "A", .unitInWords = "amperes", .value = &S::I_sense_peak, .pattern = P::p0_000,
     .startText = "0.768 A"},
    {.name = "i_led_real", .symbol = "I_led_actual", .meaning = "actual average LED current",
     .unit = "A", .unitInWords = "amperes", .value = &S::I_led_actual, .pattern = P::p0_000,
     .startText = "0.705 A"},
    {.name = "PWM_duty", .symbol = "Duty cycle", .meaning = "duty cycle of the switch (LX active)",
     .unit = "%", .unitInWords = "percent", .value = &S::duty_cycle, .pattern = P::p0,
     .startText = "61 %"},
    {.name = "T_a", .symbol = "T_r", .meaning = "rise time during PWM dimming",
     .unit = "µs", .unitInWords = "microseconds", .value = &S::T_r, .pattern = P::p0_0,
     .startText = "7.5 µs"},
    {.name = "T_b", .symbol = "T_f", .meaning = "fall time during PWM dimming",
     .unit = "µs", .unitInWords = "microseconds", .value = &S::T_f, .pattern = P::p0_0,
     .startText = "4.8 µs"},
}};

}  // namespace

// The reference is into a constant table and stays valid for the whole run. The index is not
// checked, so the field must be one of the sixteen enumerators.
const TFieldFacts& Facts(TField field) { return kFields[static_cast<int>(field)]; }

// Null means the value stays as it is. Both comparisons are strict, so a value on the limit
// passes: for u_f, 2 stays and 2.5 gets the clamp to 0.7; for Lin, 0 stays and -3 gets the clamp
// to 1. A NaN fails both comparisons and gives null. The pointer is into the field table, so the
// caller does not free it.
const TClamp* ExitClamp(TField box, double value) {
    const TBoxRules& rules = Facts(box).box;
    if (value < rules.exitLow.beyond) return &rules.exitLow;
    if (value > rules.exitHigh.beyond) return &rules.exitHigh;
    return nullptr;
}

TPattern PatternOf(TField field, double value) {
    const TFieldFacts& facts = Facts(field);
    // Decided on the unrounded value: for Lin, 99999 keeps one decimal and 99999.04 is written
    // whole. Without a limit of its own a field has infinity here, which no value exceeds.
    return value > facts.wholeNumbersAbove ? TPattern::p0 : facts.pattern;
}

std::string FieldText(TField field, double value, TDecimalSeparator separator) {
    // A box gets an empty unit, since its text is to be read as a bare number; a result carries
    // its unit, as in "23.7 µH".
    return FormatFloat(PatternOf(field, value), value, separator,
                       IsInputBox(field) ? std::string_view{} : Facts(field).unit);
}

// Uses the symbol, not the control's name: Lin is spoken as "L, inductance, microhenries". The
// value is not part of it.
std::string SpokenName(TField field) {
    const TFieldFacts& facts = Facts(field);
    std::string name{facts.symbol};
    name.append(", ").append(facts.meaning).append(", ").append(facts.unitInWords);
    return name;
}
