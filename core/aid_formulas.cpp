/*
 * Closed-form estimates of the stress on a design's parts, plus the deviation of its LED current.
 * Results feed one another: the RMS current enters the resistor and switch losses, the losses
 * enter the efficiency, and the duty fraction weights whatever flows for part of the cycle.
 */
#include "aid_formulas.h"

#include <initializer_list>

namespace stress {

Real InductorPeakCurrent(Real I_sense_peak) { return I_sense_peak; }

Real InductorRmsCurrent(Real I_led_actual, Real I_led_pp) {
    return Sqrt(I_led_actual * I_led_actual + (I_led_pp * I_led_pp) / 12);
}

Real SenseResistorPower(Real I_rms, Real R_sense) { return (I_rms * I_rms) * R_sense; }

Real SenseResistorRating(Real P_sense) {
    const Real needed = 2 * P_sense;
    // A fault is the answer: the rating would hide it.
    if (needed.Faults()) return needed;
    // The list must ascend, as the first rating that suffices wins: 0.3 W dissipated needs 0.6 W
    // and gets 1 W.
    for (const double rating : {0.125, 0.25, 0.5, 1.0, 2.0, 3.0, 5.0, 10.0})
        if (needed.Value() <= rating) return rating;
    // 12 W needed gives Ceil(1.2) * 10 = 20 W.
    return Ceil(needed / 10) * 10;
}

Real DiodeAverageCurrent(Real I_led_actual, Real D) { return I_led_actual * (1 - D); }

Real DiodeReverseVoltage(Real V_in) { return V_in; }

Real DiodeReverseRating(Real V_reverse) {
    const Real needed = V_reverse / 0.8;
    // A fault is the answer: the rating would hide it.
    if (needed.Faults()) return needed;
    for (const double rating : {20.0, 30.0, 40.0, 60.0, 100.0, 150.0, 200.0})
        if (needed.Value() <= rating) return rating;
    // 180 V needs 225 V and gets Ceil(2.25) * 100 = 300 V.
    return Ceil(needed / 100) * 100;
}

Real DiodeLoss(Real V_f, Real I_led_actual, Real D) {
    return (V_f * I_led_actual) * (1 - D);
}

Real SwitchRmsCurrent(Real I_rms, Real D) { return I_rms * Sqrt(D); }

Real SwitchLoss(Real I_rms, Real R_switch, Real D) {
    return ((I_rms * I_rms) * R_switch) * D;
}

// Largest at D = 0.5, half the LED current. D above 1 would put a negative number under the root,
// an invalid operation; DutyFraction's cap prevents that.
Real InputCapacitorRmsCurrent(Real I_led_actual, Real D) {
    return I_led_actual * Sqrt(D * (1 - D));
}

Real DutyFraction(Real duty_cycle) { return Min(duty_cycle / 100, 1.0); }

Real LedPower(Real V_led_total, Real I_led_actual) { return V_led_total * I_led_actual; }

Real EfficiencyEstimate(Real P_led, Real P_sense, Real P_diode, Real P_switch) {
    // Losses lost in rounding next to a huge LED power must not round it past 100 %.
    return Min((100 * P_led) / (((P_led + P_sense) + P_diode) + P_switch), 100.0);
}

}  // namespace stress

// Positive when the actual current is higher: 0.714 A against 0.7 A gives 2 %.
formula::Real CurrentDeviation(formula::Real I_led_actual, formula::Real I_led) {
    return (100 * (I_led_actual - I_led)) / I_led;
}
