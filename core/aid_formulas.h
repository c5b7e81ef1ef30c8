#pragma once

// The design aids' formulas, one pure function each, in their own
// translation unit like the pass's formulas, so that the fault flags read
// around each call see exactly its operations.

// First-order stress on the parts of a finished design, with ideal parts as
// the pass assumes: straight current ramps between the two sense thresholds,
// no switching losses, no supply current of the chip. Units: A, V, ohm, W,
// percent; D is the switch's duty cycle as a fraction.
namespace stress {

// The inductor carries the LED current: its peak is the upper sense threshold
// over R_sense, where the switch turns off. Its saturation current must be higher.
double InductorPeakCurrent(double I_sense_peak);
// A triangle of peak-to-peak I_pp around the mean I has an RMS of
// sqrt(I^2 + I_pp^2 / 12): the heating current of the winding.
double InductorRmsCurrent(double I_led_actual, double I_led_pp);
// The sense resistor is in series with the inductor the whole cycle.
double SenseResistorPower(double I_rms, double R_sense);
// The smallest usual power rating that takes twice the dissipation: 0.125,
// 0.25, 0.5, 1, 2, 3, 5, 10 W, then whole multiples of 10 W.
double SenseResistorRating(double P_sense);
// The diode carries the inductor current while the switch is off, 1 - D of
// the cycle.
double DiodeAverageCurrent(double I_led_actual, double D);
// While the switch conducts, the diode's cathode sits at the supply.
double DiodeReverseVoltage(double V_in);
// Its forward drop times its average current.
double DiodeLoss(double V_f, double I_led_actual, double D);
// The switch carries the inductor current for D of the cycle.
double SwitchRmsCurrent(double I_rms, double D);
// Its on-resistance heated by that current.
double SwitchLoss(double I_rms, double R_switch, double D);
// The switch's share of the cycle, from the pass's duty cycle in percent.
// When the off-time is lost in rounding next to a long on-time, the pass's
// quotient may come out a hair above 100 %: the share is at most 1.
double DutyFraction(double duty_cycle);
// What the LED string takes at the actual average current.
double LedPower(double V_led_total, double I_led_actual);
// LED power over LED power plus the three conduction losses, in percent.
double EfficiencyEstimate(double P_led, double P_sense, double P_diode, double P_switch);

}  // namespace stress

// How far the actual average LED current of a standard sense resistor lies
// from the wanted one, percent of the wanted current.
double CurrentDeviation(double I_led_actual, double I_led);
