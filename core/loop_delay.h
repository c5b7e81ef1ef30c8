#pragma once

#include <string>

#include "design_state.h"
#include "formulas.h"

// The first-order effect of the loop delay t_d: the comparator and the switch
// act t_d after the sense voltage crosses a threshold, so the current runs on
// along its ramp for t_d past each threshold. Units as the pass's: V, A, µH,
// µs, kHz; the slopes in A/µs (V/µH).
namespace delay {

using formula::Real;

// The current's slopes while the switch conducts and while the diode does.
Real S_on(Real V_L_on, Real L);
Real S_off(Real V_L_off, Real L);
// The switch opens t_d after the upper threshold: the peak rises by S_on·t_d.
Real I_peak(Real I_sense_peak, Real S_on, Real t_d);
// It closes t_d after the lower threshold: the valley falls by S_off·t_d.
Real I_valley(Real I_sense_peak, Real I_led_pp, Real S_off, Real t_d);
Real I_pp(Real I_led_pp, Real S_on, Real S_off, Real t_d);
// The triangle's mean: halfway between the moved peak and valley.
Real I_avg(Real I_led_actual, Real S_on, Real S_off, Real t_d);
// One period ramps up and down over the new ripple: I_pp/S_on + I_pp/S_off.
Real f(Real I_pp, Real S_on, Real S_off);

}  // namespace delay

// The delayed figures of a design the pass finished, beside its ideal ones.
// The duty cycle stays the ideal one: both ramps grow in the ratio of the
// slopes.
struct TDelayedFigures {
    double t_d = 0;                   // µs
    double I_peak = 0, I_valley = 0;  // A
    double I_pp = 0, I_avg = 0;       // A
    double f = 0;                     // kHz
    std::string notComputed;          // empty when computed
};

// t_d in µs, at least 0.
TDelayedFigures ComputeDelayedFigures(const TDesignState& state, double t_d);
