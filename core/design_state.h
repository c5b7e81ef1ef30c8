#pragma once

// The one circuit design the window shows: six parameters entered by the user,
// three fixed properties of the MIC3201, and the results of the last
// recalculation. Every quantity is a double in the unit named beside it; units
// never change on the way into or out of this record.
struct TDesignState {
    // Parameters (one input box each).
    double V_in = 12.0;        // V, supply voltage at pin VIN        (u_in)
    double V_led_total = 6.8;  // V, sum of the LED forward drops     (u_led)
    double V_f = 0.6;          // V, free-wheeling diode drop         (u_f)
    double I_led = 0.7;        // A, wanted average LED current       (i_led)
    double R_sense = 0.28;     // ohm, selected sense resistor        (r_sense)
    double L = 47.0;           // µH, selected inductance             (Lin)

    // MIC3201 device constants.
    double V_sense_high = 0.215;  // V, upper sense threshold
    double V_sense_low = 0.18;    // V, lower sense threshold
    double R_switch = 0.3;        // ohm, on-resistance of the LX switch

    // Results, written only by Recalculate.
    double V_sense_avg = 0;   // V
    double V_sense_hyst = 0;  // V
    double V_switch = 0;      // V
    double R_sense_calc = 0;  // ohm
    double L_1MHz = 0;        // µH
    double V_in_of_L_1MHz = 0;  // V, the supply L_1MHz was proposed from (as typed)
    double f_mic3201 = 0;     // kHz
    double T_mic3201 = 0;     // µs
    double I_led_pp = 0;      // A
    double I_sense_peak = 0;  // A
    double I_led_actual = 0;  // A
    double T_r = 0;           // µs
    double T_f = 0;           // µs
    double duty_cycle = 0;    // percent
};
