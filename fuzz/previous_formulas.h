#pragma once

// The circuit formulas as the core computed them on plain doubles while it
// read the faults from the processor's status flags: the oracle that the fault
// detection fuzz target holds the checked formulas to. Kept in a translation
// unit of its own, so that no call moves across the flag accesses around it.
namespace previous_formula {

double V_sense_avg(double V_sense_high, double V_sense_low);
double V_sense_hyst(double V_sense_high, double V_sense_low);
double V_switch(double R_switch, double I_led);
double R_sense_calc(double V_sense_avg, double I_led);

// Inductance for 1 MHz switching. The on-voltage may be negative here (the
// supply has not been tested yet); the whole quotient is taken absolute.
double L_1MHz(double V_in, double V_led_total, double V_f, double I_led,
              double V_sense_avg, double V_sense_hyst, double V_switch);
// Inductance for 15 kHz switching; 0.015 scales the hysteresis first.
double L_15kHz(double V_in, double V_led_total, double V_f, double I_led,
               double V_sense_avg, double V_sense_hyst, double V_switch);
// Inductance used above 1150 kHz: 0.88 (not 1/1.15) gives about 1136 kHz.
double L_1150kHz(double L_1MHz);
// Lowest supply that still drives the string, with 0.5 V margin.
double V_in_min(double V_led_total, double V_sense_high, double V_switch);

double I_led_pp(double V_sense_hyst, double R_sense);
double I_led_actual(double V_sense_avg, double R_sense);
double I_sense_peak(double V_sense_high, double R_sense);

double f_mic3201(double V_in, double V_led_total, double V_f, double R_sense, double L,
                 double V_sense_avg, double V_sense_hyst, double V_switch);
double T_mic3201(double f_mic3201);

// Rise and fall times of the LED current when PWM dimming switches it.
double T_r(double L, double I_sense_peak, double V_in, double V_led_total,
           double V_sense_avg, double V_switch);
double T_f(double L, double I_sense_peak, double V_led_total, double V_f,
           double V_sense_avg);
double duty_cycle(double T_r, double T_f);

}  // namespace previous_formula
