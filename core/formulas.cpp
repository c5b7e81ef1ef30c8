/*
 * Computes the converter's voltages, currents, inductances and times from its arguments alone,
 * without any state. The three sense and switch voltages come first, as most other formulas take
 * them as arguments; I_sense_peak must precede T_r and T_f, and these duty_cycle. V_L_on and
 * V_L_off supply the inductor voltages behind the inductances and the frequency. Regrouping a sum
 * can change the last bits of a result.
 */
#include "formulas.h"

namespace formula {

Real V_L_on(Real V_in, Real V_sense_avg, Real V_led_total, Real V_switch) {
    return ((V_in - V_sense_avg) - V_led_total) - V_switch;
}

Real V_L_off(Real V_f, Real V_sense_avg, Real V_led_total) {
    return (V_f + V_sense_avg) + V_led_total;
}

namespace {
// The sum of the two, evaluated in this form.
Real V_L_sum(Real V_in, Real V_f, Real V_switch) {
    // V_sense_avg and V_led_total cancel out. In the default design 4.7925 V on and 7.5975 V off
    // make 12 + 0.6 - 0.21 = 12.39 V.
    return (V_in + V_f) - V_switch;
}
// Numerator shared by L_1MHz and L_15kHz.
Real L_numerator(Real V_in, Real V_led_total, Real V_f, Real I_led,
                 Real V_sense_avg, Real V_switch) {
    const Real a = Abs(V_L_off(V_f, V_sense_avg, V_led_total));
    const Real b = V_L_on(V_in, V_sense_avg, V_led_total, V_switch);
    return (a * b) * (V_sense_avg / I_led);
}
}  // namespace

Real V_sense_avg(Real V_sense_high, Real V_sense_low) {
    return (V_sense_high + V_sense_low) / 2;
}

Real V_sense_hyst(Real V_sense_high, Real V_sense_low) {
    return V_sense_high - V_sense_low;
}

Real V_switch(Real R_switch, Real I_led) { return R_switch * I_led; }

Real R_sense_calc(Real V_sense_avg, Real I_led) { return V_sense_avg / I_led; }

Real L_1MHz(Real V_in, Real V_led_total, Real V_f, Real I_led,
            Real V_sense_avg, Real V_sense_hyst, Real V_switch) {
    const Real d = L_numerator(V_in, V_led_total, V_f, I_led, V_sense_avg, V_switch);
    const Real e = V_L_sum(V_in, V_f, V_switch) * V_sense_hyst;
    return Abs(d / e);
}

Real L_15kHz(Real V_in, Real V_led_total, Real V_f, Real I_led,
             Real V_sense_avg, Real V_sense_hyst, Real V_switch) {
    const Real d = L_numerator(V_in, V_led_total, V_f, I_led, V_sense_avg, V_switch);
    // 15 kHz is 0.015 of 1 MHz, so apart from rounding this is L_1MHz / 0.015: 23.69 µH becomes
    // about 1579 µH.
    const Real e = (0.015 * V_sense_hyst) * V_L_sum(V_in, V_f, V_switch);
    return Abs(d / e);
}

Real L_1150kHz(Real L_1MHz) { return 0.88 * L_1MHz; }

Real V_in_min(Real V_led_total, Real V_sense_high, Real V_switch) {
    return ((V_led_total + V_sense_high) + V_switch) + 0.5;
}

Real I_led_pp(Real V_sense_hyst, Real R_sense) { return V_sense_hyst / R_sense; }

Real I_led_actual(Real V_sense_avg, Real R_sense) { return V_sense_avg / R_sense; }

Real I_sense_peak(Real V_sense_high, Real R_sense) { return V_sense_high / R_sense; }

Real f_mic3201(Real V_in, Real V_led_total, Real V_f, Real R_sense, Real L,
               Real V_sense_avg, Real V_sense_hyst, Real V_switch) {
    const Real a = Abs(V_L_on(V_in, V_sense_avg, V_led_total, V_switch));
    // With L in µH the quotient would come out in MHz; the factor 1000 makes it kHz. The default
    // design gives about 10195 / 20.38, or 500 kHz.
    const Real b = V_L_off(V_f, V_sense_avg, V_led_total) * 1000;
    const Real c = (a * b) * R_sense;
    const Real e = (L * V_sense_hyst) * V_L_sum(V_in, V_f, V_switch);
    return Abs(c / e);
}

Real T_mic3201(Real f_mic3201) { return 1000 / f_mic3201; }

Real T_r(Real L, Real I_sense_peak, Real V_in, Real V_led_total,
         Real V_sense_avg, Real V_switch) {
    return (L * I_sense_peak) / Abs(V_L_on(V_in, V_sense_avg, V_led_total, V_switch));
}

Real T_f(Real L, Real I_sense_peak, Real V_led_total, Real V_f,
         Real V_sense_avg) {
    // The off-voltage summed in the order V_sense_avg, V_led_total, V_f here.
    return (L * I_sense_peak) / Abs((V_sense_avg + V_led_total) + V_f);
}

// 7.53 µs and 4.75 µs give 61 percent. An inductance of 0 makes both times 0, and the quotient is
// then 0 / 0.
Real duty_cycle(Real T_r, Real T_f) { return (100 * T_r) / (T_r + T_f); }

}  // namespace formula
