/*
 * Turns the slopes of the coil current into the peak, valley, ripple, mean and frequency that
 * result when switching lags by t_d. ComputeDelayedFigures takes voltages and ideal currents from
 * a design state, derives the two slopes, then feeds them to the small formulas. Faults travel
 * inside the Real values and are looked at once, before a figure is stored.
 */
#include "loop_delay.h"

#include "fp_error.h"

namespace delay {

Real S_on(Real V_L_on, Real L) { return V_L_on / L; }

Real S_off(Real V_L_off, Real L) { return V_L_off / L; }

Real I_peak(Real I_sense_peak, Real S_on, Real t_d) { return I_sense_peak + S_on * t_d; }

Real I_valley(Real I_sense_peak, Real I_led_pp, Real S_off, Real t_d) {
    return (I_sense_peak - I_led_pp) - S_off * t_d;
}

Real I_pp(Real I_led_pp, Real S_on, Real S_off, Real t_d) { return I_led_pp + t_d * (S_on + S_off); }

// The peak gains S_on * t_d and the valley loses S_off * t_d, so their midpoint moves by half the
// difference.
Real I_avg(Real I_led_actual, Real S_on, Real S_off, Real t_d) {
    return I_led_actual + (t_d * (S_on - S_off)) / 2;
}

// The 1000 turns 1/µs into kHz: ripple 0.1 A with slopes 0.2 and 0.1 A/µs takes 0.5 + 1 µs, so
// 666.7 kHz.
Real f(Real I_pp, Real S_on, Real S_off) { return (1000 * (S_on * S_off)) / (I_pp * (S_on + S_off)); }

}  // namespace delay

TDelayedFigures ComputeDelayedFigures(const TDesignState& s, double t_d) {
    TDelayedFigures figures;
    figures.t_d = t_d;
    const formula::Real on = formula::V_L_on(s.V_in, s.V_sense_avg, s.V_led_total, s.V_switch);
    const formula::Real off = formula::V_L_off(s.V_f, s.V_sense_avg, s.V_led_total);
    const formula::Real S_on = delay::S_on(on, s.L), S_off = delay::S_off(off, s.L);
    const formula::Real pp = delay::I_pp(s.I_led_pp, S_on, S_off, t_d);
    // The order here must match the indices read below.
    const formula::Real values[] = {
        delay::I_peak(s.I_sense_peak, S_on, t_d), delay::I_valley(s.I_sense_peak, s.I_led_pp, S_off, t_d),
        pp, delay::I_avg(s.I_led_actual, S_on, S_off, t_d), delay::f(pp, S_on, S_off)};
    unsigned faults = 0;
    for (const formula::Real& v : values) faults |= v.Faults();
    if (faults != 0) {
        // Thrown and caught on the spot just to obtain the fault's text; the figures keep their
        // zeros.
        try {
            ThrowOnFloatingPointFault(faults);
        } catch (const EFloatingPointError& error) {
            figures.notComputed = error.what();
        }
        return figures;
    }
    figures.I_peak = values[0].Value();
    figures.I_valley = values[1].Value();
    figures.I_pp = values[2].Value();
    figures.I_avg = values[3].Value();
    figures.f = values[4].Value();
    return figures;
}
