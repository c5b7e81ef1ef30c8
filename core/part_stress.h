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
    // Added later: csv writes these after the standard values' slots, so
    // that the columns before them keep their places.
    diode_reverse_rating, input_capacitor_rms_current,
};
constexpr int kStressCount = 13;
constexpr int kFirstLaterStress = static_cast<int>(TStress::diode_reverse_rating);

// A figure's facts, as a field's: its part, its name within the part, its
// meaning, unit and number pattern.
struct TStressFacts {
    std::string_view name;     // "inductor_peak_current": json key within the part, csv column
    std::string_view part;     // "inductor", "sense_resistor", "diode", "switch", "input_capacitor", "led"
    std::string_view quantity; // "peak_current": json key within the part
    std::string_view meaning;
    std::string_view unit;
    TPattern pattern;
    // A rating is a round number: shown with no more decimals than it has
    // ("0.25 W", "40 V"), whatever the pattern.
    bool rating = false;
};

const TStressFacts& Facts(TStress figure);

// The figures as a table lists them, part by part.
extern const std::array<TStress, kStressCount> kStressTableOrder;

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
