#include "part_stress.h"

#include "aid_formulas.h"
#include "fp_error.h"

namespace {

using P = TPattern;

constexpr std::array<TStressFacts, kStressCount> kStressFacts{{
    {"inductor_peak_current", "inductor", "peak_current",
     "inductor peak current (its saturation current must be higher)", "A", P::p0_000},
    {"inductor_rms_current", "inductor", "rms_current", "inductor RMS current", "A", P::p0_000},
    {"sense_resistor_power", "sense_resistor", "power", "sense resistor dissipation", "W", P::p0_000},
    {"sense_resistor_rating", "sense_resistor", "rating",
     "smallest power rating with 2x margin", "W", P::p0_000},
    {"diode_average_current", "diode", "average_current", "diode average current", "A", P::p0_000},
    {"diode_reverse_voltage", "diode", "reverse_voltage", "diode peak reverse voltage", "V", P::p0_00},
    {"diode_loss", "diode", "loss", "diode conduction loss", "W", P::p0_000},
    {"switch_rms_current", "switch", "rms_current", "switch RMS current", "A", P::p0_000},
    {"switch_loss", "switch", "loss", "switch conduction loss", "W", P::p0_000},
    {"led_power", "led", "power", "LED power", "W", P::p0_000},
    {"efficiency_estimate", "led", "efficiency_estimate",
     "efficiency estimate from conduction losses only", "%", P::p0_0},
}};

}  // namespace

const TStressFacts& Facts(TStress figure) { return kStressFacts[static_cast<int>(figure)]; }

std::string TPartStress::Text(TStress figure) const {
    const TStressFacts& facts = Facts(figure);
    std::string text = FormatFloat(facts.pattern, Value(figure), separator);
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
    const double I = s.I_led_actual;

    set(inductor_peak_current, Checked(stress::InductorPeakCurrent, s.I_sense_peak));
    const double I_rms = Checked(stress::InductorRmsCurrent, I, s.I_led_pp);
    set(inductor_rms_current, I_rms);
    const double P_sense = Checked(stress::SenseResistorPower, I_rms, s.R_sense);
    set(sense_resistor_power, P_sense);
    set(sense_resistor_rating, Checked(stress::SenseResistorRating, P_sense));
    set(diode_average_current, Checked(stress::DiodeAverageCurrent, I, D));
    set(diode_reverse_voltage, Checked(stress::DiodeReverseVoltage, s.V_in));
    const double P_diode = Checked(stress::DiodeLoss, s.V_f, I, D);
    set(diode_loss, P_diode);
    set(switch_rms_current, Checked(stress::SwitchRmsCurrent, I_rms, D));
    const double P_switch = Checked(stress::SwitchLoss, I_rms, s.R_switch, D);
    set(switch_loss, P_switch);
    const double P_led = Checked(stress::LedPower, s.V_led_total, I);
    set(led_power, P_led);
    set(efficiency_estimate, Checked(stress::EfficiencyEstimate, P_led, P_sense, P_diode, P_switch));
    return p;
}
