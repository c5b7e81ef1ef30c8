#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design_state.h"
#include "number_text.h"

// The part stress of a finished design, figure by figure; the formulas are
// in aid_formulas.h.

// The figures of the part stress, in the order they are reported.
enum class TStress {
    inductor_peak_current, inductor_rms_current,
    sense_resistor_power, sense_resistor_rating,
    diode_average_current, diode_reverse_voltage, diode_loss,
    switch_rms_current, switch_loss,
    led_power, efficiency_estimate,
};
constexpr int kStressCount = 11;

// A figure's facts, as a field's: its part, its name within the part, its
// meaning, unit and number pattern.
struct TStressFacts {
    std::string_view name;     // "inductor_peak_current": json key within the part, csv column
    std::string_view part;     // "inductor", "sense_resistor", "diode", "switch", "led"
    std::string_view quantity; // "peak_current": json key within the part
    std::string_view meaning;
    std::string_view unit;
    TPattern pattern;
};

const TStressFacts& Facts(TStress figure);

// Every figure of one design.
struct TPartStress {
    std::array<double, kStressCount> values{};
    TDecimalSeparator separator;  // the one the texts show

    double Value(TStress figure) const { return values[static_cast<int>(figure)]; }
    // The value in its pattern, then its unit: "0.768 A".
    std::string Text(TStress figure) const;
};

// The part stress of a design a pass has just finished, its texts shown with
// the separator given. Throws EFloatingPointError when a figure cannot be
// computed.
TPartStress ComputePartStress(const TDesignState& design, TDecimalSeparator separator = {});
