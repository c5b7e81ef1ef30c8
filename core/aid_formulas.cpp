#include "aid_formulas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace stress {

double InductorPeakCurrent(double I_sense_peak) { return I_sense_peak; }

double InductorRmsCurrent(double I_led_actual, double I_led_pp) {
    return std::sqrt(I_led_actual * I_led_actual + (I_led_pp * I_led_pp) / 12);
}

double SenseResistorPower(double I_rms, double R_sense) { return (I_rms * I_rms) * R_sense; }

double SenseResistorRating(double P_sense) {
    const double needed = 2 * P_sense;
    for (const double rating : {0.125, 0.25, 0.5, 1.0, 2.0, 3.0, 5.0, 10.0})
        if (needed <= rating) return rating;
    return std::ceil(needed / 10) * 10;
}

double DiodeAverageCurrent(double I_led_actual, double D) { return I_led_actual * (1 - D); }

double DiodeReverseVoltage(double V_in) { return V_in; }

double DiodeLoss(double V_f, double I_led_actual, double D) {
    return (V_f * I_led_actual) * (1 - D);
}

double SwitchRmsCurrent(double I_rms, double D) { return I_rms * std::sqrt(D); }

double SwitchLoss(double I_rms, double R_switch, double D) {
    return ((I_rms * I_rms) * R_switch) * D;
}

double DutyFraction(double duty_cycle) { return std::min(duty_cycle / 100, 1.0); }

double LedPower(double V_led_total, double I_led_actual) { return V_led_total * I_led_actual; }

double EfficiencyEstimate(double P_led, double P_sense, double P_diode, double P_switch) {
    // Losses lost in rounding next to a huge LED power must not round it past 100 %.
    return std::min((100 * P_led) / (((P_led + P_sense) + P_diode) + P_switch), 100.0);
}

}  // namespace stress

double CurrentDeviation(double I_led_actual, double I_led) {
    return (100 * (I_led_actual - I_led)) / I_led;
}
