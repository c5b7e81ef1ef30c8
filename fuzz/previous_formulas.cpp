/*
 * Computes the LED driver's design values in plain double arithmetic, from sense voltages and
 * inductances to switching frequency and dimming times. The functions keep no state: the caller
 * passes one result, such as V_sense_avg or V_switch, into the next. The parentheses fix the order
 * of operations, and another grouping could round to different last bits. No divisor is tested, so
 * a zero one yields an infinity or a NaN.
 */
#include "previous_formulas.h"

#include <cmath>

namespace previous_formula {

namespace {
// Voltage across the inductor while the LX switch conducts.
double V_L_on(double V_in, double V_sense_avg, double V_led_total, double V_switch) {
    // Negative when the supply is too low for the string: 12 in, 0.2 sensed, 6.8 string and 0.5
    // switch give 4.5, while 5 in gives -2.5.
    return ((V_in - V_sense_avg) - V_led_total) - V_switch;
}
// Voltage across the inductor while the diode conducts.
double V_L_off(double V_f, double V_sense_avg, double V_led_total) {
    return (V_f + V_sense_avg) + V_led_total;
}
// The sum of the two, evaluated in this form.
double V_L_sum(double V_in, double V_f, double V_switch) {
    // V_sense_avg and V_led_total cancel between the on and off voltages, so they are left out,
    // and their roundings with them.
    return (V_in + V_f) - V_switch;
}
// Numerator shared by L_1MHz and L_15kHz.
double L_numerator(double V_in, double V_led_total, double V_f, double I_led,
                   double V_sense_avg, double V_switch) {
    const double a = std::fabs(V_L_off(V_f, V_sense_avg, V_led_total));
    // Keeps its sign here; the fabs on the callers' whole quotient removes it.
    const double b = V_L_on(V_in, V_sense_avg, V_led_total, V_switch);
    return (a * b) * (V_sense_avg / I_led);
}
}  // namespace

double V_sense_avg(double V_sense_high, double V_sense_low) {
    return (V_sense_high + V_sense_low) / 2;
}

double V_sense_hyst(double V_sense_high, double V_sense_low) {
    return V_sense_high - V_sense_low;
}

double V_switch(double R_switch, double I_led) { return R_switch * I_led; }

double R_sense_calc(double V_sense_avg, double I_led) { return V_sense_avg / I_led; }

double L_1MHz(double V_in, double V_led_total, double V_f, double I_led,
              double V_sense_avg, double V_sense_hyst, double V_switch) {
    const double d = L_numerator(V_in, V_led_total, V_f, I_led, V_sense_avg, V_switch);
    const double e = V_L_sum(V_in, V_f, V_switch) * V_sense_hyst;
    return std::fabs(d / e);
}

double L_15kHz(double V_in, double V_led_total, double V_f, double I_led,
               double V_sense_avg, double V_sense_hyst, double V_switch) {
    const double d = L_numerator(V_in, V_led_total, V_f, I_led, V_sense_avg, V_switch);
    // 0.015 is 15 kHz over 1 MHz, so the result is about 66.7 times that of L_1MHz.
    const double e = (0.015 * V_sense_hyst) * V_L_sum(V_in, V_f, V_switch);
    return std::fabs(d / e);
}

double L_1150kHz(double L_1MHz) { return 0.88 * L_1MHz; }

double V_in_min(double V_led_total, double V_sense_high, double V_switch) {
    return ((V_led_total + V_sense_high) + V_switch) + 0.5;
}

double I_led_pp(double V_sense_hyst, double R_sense) { return V_sense_hyst / R_sense; }

double I_led_actual(double V_sense_avg, double R_sense) { return V_sense_avg / R_sense; }

double I_sense_peak(double V_sense_high, double R_sense) { return V_sense_high / R_sense; }

double f_mic3201(double V_in, double V_led_total, double V_f, double R_sense, double L,
                 double V_sense_avg, double V_sense_hyst, double V_switch) {
    const double a = std::fabs(V_L_on(V_in, V_sense_avg, V_led_total, V_switch));
    // The 1000 gives kHz for L in microhenries: the result of L_1MHz put back as L, with R_sense =
    // V_sense_avg / I_led, comes out at about 1000.
    const double b = V_L_off(V_f, V_sense_avg, V_led_total) * 1000;
    const double c = (a * b) * R_sense;
    const double e = (L * V_sense_hyst) * V_L_sum(V_in, V_f, V_switch);
    return std::fabs(c / e);
}

// Takes kHz and gives microseconds: 500 gives 2.
double T_mic3201(double f_mic3201) { return 1000 / f_mic3201; }

double T_r(double L, double I_sense_peak, double V_in, double V_led_total,
           double V_sense_avg, double V_switch) {
    return (L * I_sense_peak) / std::fabs(V_L_on(V_in, V_sense_avg, V_led_total, V_switch));
}

double T_f(double L, double I_sense_peak, double V_led_total, double V_f,
           double V_sense_avg) {
    // The off-voltage summed in the order V_sense_avg, V_led_total, V_f here.
    return (L * I_sense_peak) / std::fabs((V_sense_avg + V_led_total) + V_f);
}

// A percentage: T_r 1 and T_f 3 give 25. Two zero times give 0 / 0, a NaN.
double duty_cycle(double T_r, double T_f) { return (100 * T_r) / (T_r + T_f); }

}  // namespace previous_formula
