#pragma once

#include "formulas.h"

// The design aids' formulas, one pure function each. Like the pass's
// formulas they compute in formula::Real, so that each value carries the
// faults of every operation on the way to it.

// First-order stress on the parts of a finished design, with ideal parts as
// the pass assumes: straight current ramps between the two sense thresholds,
// no switching losses, no supply current of the chip. Units: A, V, ohm, W,
// percent; D is the switch's duty cycle as a fraction.
namespace stress {

using formula::Real;

// The inductor carries the LED current: its peak is the upper sense threshold
// over R_sense, where the switch turns off. Its saturation current must be higher.
Real InductorPeakCurrent(Real I_sense_peak);
// A triangle of peak-to-peak I_pp around the mean I has an RMS of
// sqrt(I^2 + I_pp^2 / 12): the heating current of the winding.
Real InductorRmsCurrent(Real I_led_actual, Real I_led_pp);
// The sense resistor is in series with the inductor the whole cycle.
Real SenseResistorPower(Real I_rms, Real R_sense);
// The smallest usual power rating that takes twice the dissipation: 0.125,
// 0.25, 0.5, 1, 2, 3, 5, 10 W, then whole multiples of 10 W.
Real SenseResistorRating(Real P_sense);
// The diode carries the inductor current while the switch is off, 1 - D of
// the cycle.
Real DiodeAverageCurrent(Real I_led_actual, Real D);
// While the switch conducts, the diode's cathode sits at the supply.
Real DiodeReverseVoltage(Real V_in);
// The smallest usual reverse voltage rating (20, 30, 40, 60, 100, 150,
// 200 V, then whole multiples of 100 V) that the peak reverse voltage uses at
// most 80 % of: the switch node rings above the supply at every turn-off.
Real DiodeReverseRating(Real V_reverse);
// Its forward drop times its average current.
Real DiodeLoss(Real V_f, Real I_led_actual, Real D);
// The switch carries the inductor current for D of the cycle.
Real SwitchRmsCurrent(Real I_rms, Real D);
// Its on-resistance heated by that current.
Real SwitchLoss(Real I_rms, Real R_switch, Real D);
// The supply delivers the inductor current only while the switch conducts;
// the input capacitor carries the rest of that pulsed current: I * sqrt(D (1 - D)),
// the ripple of the current neglected.
Real InputCapacitorRmsCurrent(Real I_led_actual, Real D);
// The switch's share of the cycle, from the pass's duty cycle in percent.
// When the off-time is lost in rounding next to a long on-time, the pass's
// quotient may come out a hair above 100 %: the share is at most 1.
Real DutyFraction(Real duty_cycle);
// What the LED string takes at the actual average current.
Real LedPower(Real V_led_total, Real I_led_actual);
// LED power over LED power plus the three conduction losses, in percent.
Real EfficiencyEstimate(Real P_led, Real P_sense, Real P_diode, Real P_switch);

}  // namespace stress

// How far the actual average LED current of a standard sense resistor lies
// from the wanted one, percent of the wanted current.
formula::Real CurrentDeviation(formula::Real I_led_actual, formula::Real I_led);
