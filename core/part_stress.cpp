/*
 * Works out what each part of a finished design has to bear and turns the figures into text.
 * ComputePartStress reads the design's values, passes its formulas through Checked and stores each
 * result in the slot numbered by its TStress value. Text later takes a figure from that slot and
 * its unit and pattern from the table of facts, so table, enumeration and slots must agree in
 * order.
 */
#include "part_stress.h"

#include <cmath>

#include "aid_formulas.h"
#include "fp_error.h"

namespace {

using P = TPattern;

// Rows stand in the declaration order of TStress, since Facts uses the enumerator as index. A new
// figure needs its row at the same position: a swapped row still compiles and gives a value
// another figure's name and unit.
constexpr std::array<TStressFacts, kStressCount> kStressFacts{{
    {"inductor_peak_current", "inductor", "peak_current",
     "inductor peak current (its saturation current must be higher)", "A", P::p0_000},
    {"inductor_rms_current", "inductor", "rms_current", "inductor RMS current", "A", P::p0_000},
    {"sense_resistor_power", "sense_resistor", "power", "sense resistor dissipation", "W", P::p0_000},
    {"sense_resistor_rating", "sense_resistor", "rating",
     "smallest usual power rating with 2x margin (a resistor at its rating runs hot)", "W", P::p0_000,
     true},
    {"diode_average_current", "diode", "average_current", "diode average current", "A", P::p0_000},
    {"diode_reverse_voltage", "diode", "reverse_voltage", "diode peak reverse voltage", "V", P::p0_00},
    {"diode_loss", "diode", "loss", "diode conduction loss", "W", P::p0_000},
    {"switch_rms_current", "switch", "rms_current", "switch RMS current", "A", P::p0_000},
    {"switch_loss", "switch", "loss", "switch conduction loss", "W", P::p0_000},
    {"led_power", "led", "power", "LED power", "W", P::p0_000},
    {"efficiency_estimate", "led", "efficiency_estimate",
     "efficiency estimate from conduction losses only", "%", P::p0_0},
    {"diode_reverse_rating", "diode", "reverse_rating",
     "smallest usual reverse voltage rating with 80 % derating (the switch node rings)", "V", P::p0,
     true},
    {"input_capacitor_rms_current", "input_capacitor", "rms_current",
     "input capacitor RMS current (its ripple current rating must be higher)", "A", P::p0_000},
}};

// The fewest decimals that show a rating exactly: a rating is a whole number
// or one of 0.125, 0.25, 0.5, all exact in binary.
TPattern RatingPattern(double value) {
    // Multiplies by ten until the value is whole: 40 stops at once, 0.25 goes through 2.5 to 25
    // and takes two decimals, 0.125 is still 12.5 at the last test and takes three.
    double scaled = value;
    for (const TPattern pattern : {P::p0, P::p0_0, P::p0_00}) {
        if (scaled == std::floor(scaled)) return pattern;
        scaled *= 10;
    }
    return P::p0_000;
}

}  // namespace

const TStressFacts& Facts(TStress figure) { return kStressFacts[static_cast<int>(figure)]; }

// Differs from the enumeration, which keeps diode_reverse_rating near its end. Each figure belongs
// here once; a forgotten one would leave a zero entry, which reads as a second
// inductor_peak_current.
const std::array<TStress, kStressCount> kStressTableOrder{
    TStress::inductor_peak_current, TStress::inductor_rms_current,
    TStress::sense_resistor_power,  TStress::sense_resistor_rating,
    TStress::diode_average_current, TStress::diode_reverse_voltage,
    TStress::diode_reverse_rating,  TStress::diode_loss,
    TStress::switch_rms_current,    TStress::switch_loss,
    TStress::input_capacitor_rms_current,
    TStress::led_power,             TStress::efficiency_estimate,
};

std::string TPartStress::Text(TStress figure) const {
    const TStressFacts& facts = Facts(figure);
    const double value = Value(figure);
    // The table's pattern counts only for figures that are not ratings: with it, 0.25 W would read
    // 0.250 W.
    std::string text = FormatFloat(facts.rating ? RatingPattern(value) : facts.pattern, value, separator);
    text += ' ';
    text += facts.unit;
    return text;
}

TPartStress ComputePartStress(const TDesignState& s, TDecimalSeparator separator) {
    using enum TStress;
    TPartStress p;
    p.separator = separator;
    auto set = [&p](TStress figure, double value) { p.values[static_cast<int>(figure)] = value; };
    const double D = Checked(stress::DutyFraction, s.duty_cycle);
    // The current that follows from the sense resistor in use, not the requested I_led.
    const double I = s.I_led_actual;

    set(inductor_peak_current, Checked(stress::InductorPeakCurrent, s.I_sense_peak));
    const double I_rms = Checked(stress::InductorRmsCurrent, I, s.I_led_pp);
    set(inductor_rms_current, I_rms);
    const double P_sense = Checked(stress::SenseResistorPower, I_rms, s.R_sense);
    set(sense_resistor_power, P_sense);
    set(sense_resistor_rating, Checked(stress::SenseResistorRating, P_sense));
    set(diode_average_current, Checked(stress::DiodeAverageCurrent, I, D));
    const double V_reverse = Checked(stress::DiodeReverseVoltage, s.V_in);
    set(diode_reverse_voltage, V_reverse);
    set(diode_reverse_rating, Checked(stress::DiodeReverseRating, V_reverse));
    const double P_diode = Checked(stress::DiodeLoss, s.V_f, I, D);
    set(diode_loss, P_diode);
    set(switch_rms_current, Checked(stress::SwitchRmsCurrent, I_rms, D));
    const double P_switch = Checked(stress::SwitchLoss, I_rms, s.R_switch, D);
    set(switch_loss, P_switch);
    set(input_capacitor_rms_current, Checked(stress::InputCapacitorRmsCurrent, I, D));
    // The efficiency estimate takes this power and the three losses above, so it comes last.
    const double P_led = Checked(stress::LedPower, s.V_led_total, I);
    set(led_power, P_led);
    set(efficiency_estimate, Checked(stress::EfficiencyEstimate, P_led, P_sense, P_diode, P_switch));
    return p;
}
