#pragma once

#include "checked_double.h"

// The circuit formulas of the hysteretic buck converter, one pure function per
// result. Units: V, A, ohm, µH, kHz, µs, percent. Every sum is evaluated left to
// right exactly as written, so that every platform computes the same bits; the
// formulas do not test their divisors (Recalculate orders its checks so that
// they are non-zero, and reports the few cases where they are not from the
// faults their values carry).
namespace formula {

using Real = TCheckedDouble;

Real V_sense_avg(Real V_sense_high, Real V_sense_low);
Real V_sense_hyst(Real V_sense_high, Real V_sense_low);
Real V_switch(Real R_switch, Real I_led);
Real R_sense_calc(Real V_sense_avg, Real I_led);

// Voltage across the inductor while the LX switch conducts.
Real V_L_on(Real V_in, Real V_sense_avg, Real V_led_total, Real V_switch);
// Voltage across the inductor while the diode conducts.
Real V_L_off(Real V_f, Real V_sense_avg, Real V_led_total);

// Inductance for 1 MHz switching. The on-voltage may be negative here (the
// supply has not been tested yet); the whole quotient is taken absolute.
Real L_1MHz(Real V_in, Real V_led_total, Real V_f, Real I_led,
            Real V_sense_avg, Real V_sense_hyst, Real V_switch);
// Inductance for 15 kHz switching; 0.015 scales the hysteresis first.
Real L_15kHz(Real V_in, Real V_led_total, Real V_f, Real I_led,
             Real V_sense_avg, Real V_sense_hyst, Real V_switch);
// Inductance used above 1150 kHz: 0.88 (not 1/1.15) gives about 1136 kHz.
Real L_1150kHz(Real L_1MHz);
// Lowest supply that still drives the string, with 0.5 V margin.
Real V_in_min(Real V_led_total, Real V_sense_high, Real V_switch);

Real I_led_pp(Real V_sense_hyst, Real R_sense);
Real I_led_actual(Real V_sense_avg, Real R_sense);
Real I_sense_peak(Real V_sense_high, Real R_sense);

Real f_mic3201(Real V_in, Real V_led_total, Real V_f, Real R_sense, Real L,
               Real V_sense_avg, Real V_sense_hyst, Real V_switch);
Real T_mic3201(Real f_mic3201);

// Rise and fall times of the LED current when PWM dimming switches it.
Real T_r(Real L, Real I_sense_peak, Real V_in, Real V_led_total,
         Real V_sense_avg, Real V_switch);
Real T_f(Real L, Real I_sense_peak, Real V_led_total, Real V_f,
         Real V_sense_avg);
Real duty_cycle(Real T_r, Real T_f);

}  // namespace formula
