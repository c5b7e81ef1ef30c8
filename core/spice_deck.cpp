#include "spice_deck.h"

#include "fp_error.h"
#include "loop_delay.h"
#include "spice_number.h"

namespace {

using formula::Real;

// The smallest loop delay is this share of the shorter ramp: the peak and
// valley then move by at most 1/200 of the ripple each. The time step is at
// most this share of the shorter ramp with the delay, so that a threshold is
// overshot by at most 1/200 of the ripple too: the switch acts on the first
// step past it.
constexpr double kStepsPerRamp = 200;
// The switch node's capacitance swings LX across the supply at the valley
// current in a tenth of the smallest delay: enough to carry the current
// from the switch to the diode smoothly, too little to change a ramp.
constexpr double kSwingShareOfDelay = 0.1;
// The run starts at the valley current, so the second period is already the
// steady one: 9 periods, the figures measured from the 2nd to the 6th rising
// edge of the switch's gate (4 whole periods), the ripple over the last 2.
// The edges leave room for a period 30 % longer than the estimate.
constexpr double kPeriods = 9, kRippleWindow = 2;
constexpr int kFirstEdge = 2, kMeasuredPeriods = 4;
// The diode's drop is V_f at the average current: IS = I·e^-40, N·Vt = V_f/40,
// so it moves by V_f/40 per e-fold of current (0.2 % of V_f over the ripple)
// and leaks 4e-18 of the current backwards.
constexpr double kDiodeExponent = 40;
constexpr double kExpMinusDiodeExponent = 4.248354255291589e-18;  // e^-40
constexpr double kThermalVoltage = 0.025864186;  // V at 27 °C, SPICE's default temperature

// A design value as the comment beside its part shows it.
std::string Plain(double value) { return GeneralText(value, 15); }

// A figure the deck derived, for a comment: four digits.
std::string Short(double value) { return GeneralText(value, 4); }

std::string N(double value) { return SpiceNumber(value); }

struct TDeckValues {
    double V_L_on, V_L_off;
    double smallestDelay, loopDelay;  // µs
    double step;                      // µs, the longest time step
    double period;                    // µs, with the loop delay
    double startCurrent;              // A, a little below the delayed valley
    double C_lx;                      // µF
    double stopTime, windowStart;     // µs
    double diodeIs, diodeN;
};

// Every figure of the deck in checked arithmetic; a fault refuses the deck.
std::string Compute(const TDesignState& s, std::optional<double> wanted, TDeckValues& v) {
    const Real on = formula::V_L_on(s.V_in, s.V_sense_avg, s.V_led_total, s.V_switch);
    const Real off = formula::V_L_off(s.V_f, s.V_sense_avg, s.V_led_total);
    if (!(on.Value() > 0)) return "the supply cannot drive the LED string (no voltage across L while LX conducts)";
    const Real S_on = delay::S_on(on, s.L), S_off = delay::S_off(off, s.L);
    const Real t_on = Real(s.I_led_pp) / S_on, t_off = Real(s.I_led_pp) / S_off;
    const Real smallest = Min(t_on, t_off) / kStepsPerRamp;
    const Real t_d = wanted && *wanted > smallest.Value() ? Real(*wanted) : smallest;
    const Real pp = delay::I_pp(s.I_led_pp, S_on, S_off, t_d);
    const Real period = 1000 / delay::f(pp, S_on, S_off);
    const Real step = Min(pp / S_on, pp / S_off) / kStepsPerRamp;
    const Real valley = delay::I_valley(s.I_sense_peak, s.I_led_pp, S_off, t_d);
    const Real idealValley = Real(s.I_sense_peak) - s.I_led_pp;
    const Real C_lx = (idealValley * (smallest * kSwingShareOfDelay)) / (Real(s.V_in) + s.V_f);
    const Real stop = kPeriods * period;
    const Real values[] = {on,
                           off,
                           smallest,
                           t_d,
                           step,
                           period,
                           0.98 * valley,
                           C_lx,
                           stop,
                           stop - kRippleWindow * period,
                           Real(s.I_led_actual) * kExpMinusDiodeExponent,
                           Real(s.V_f) / (kDiodeExponent * kThermalVoltage)};
    unsigned faults = 0;
    for (const Real& value : values) faults |= value.Faults();
    if (faults != 0) {
        try {
            ThrowOnFloatingPointFault(faults);
        } catch (const EFloatingPointError& error) {
            return std::string("arithmetic error: ") + error.what();
        }
    }
    v = {values[0].Value(), values[1].Value(), values[2].Value(), values[3].Value(),
         values[4].Value(), values[5].Value(), values[6].Value(), values[7].Value(),
         values[8].Value(), values[9].Value(), values[10].Value(), values[11].Value()};
    // A delay so long that the valley falls to zero ends the conduction: the
    // run then starts from no current.
    if (v.startCurrent < 0) v.startCurrent = 0;
    return {};
}

}  // namespace

TSpiceDeck WriteSpiceDeck(const TDesignState& s, std::string_view passFault, std::optional<double> loopDelay) {
    TSpiceDeck deck;
    if (!passFault.empty()) {
        deck.notWritten = "no deck: the pass stopped on an arithmetic error (" + std::string(passFault) + ")";
        return deck;
    }
    TDeckValues v{};
    if (const std::string why = Compute(s, loopDelay, v); !why.empty()) {
        deck.notWritten = "no deck: " + why;
        return deck;
    }
    deck.loopDelay = v.loopDelay;
    deck.smallestDelay = v.smallestDelay;
    deck.stopTime = v.stopTime;
    deck.windowStart = v.windowStart;

    constexpr double us = 1e-6;
    const std::string edge = "v(gate)=250m";
    const std::string first = std::to_string(kFirstEdge), last = std::to_string(kFirstEdge + kMeasuredPeriods);
    const std::string cq = N(v.period * us);  // the integrators gain about one unit per period
    std::string& d = deck.text;
    d.reserve(4096);
    d += "* MIC3201 hysteretic buck LED driver, written by mic3201calc\n";
    d += "* Parts as the calculator assumes them: a constant LED-string voltage, a constant\n";
    d += "* diode drop, the switch at LX a resistance, the comparator a switch with hysteresis.\n";
    d += "*\n";
    d += "* supply: V_in = " + Plain(s.V_in) + " V\n";
    d += "Vin vin 0 DC " + N(s.V_in) + "\n";
    d += "* sense resistor between VIN and CS: R_sense = " + Plain(s.R_sense) + " ohm\n";
    d += "Rsense vin cs " + N(s.R_sense) + "\n";
    d += "* LED string: V_led_total = " + Plain(s.V_led_total) + " V, a constant voltage; its current is i(Vled)\n";
    d += "Vled cs led DC " + N(s.V_led_total) + "\n";
    d += "* inductor: L = " + Plain(s.L) + " uH, starting a little below the valley current\n";
    d += "L1 led lx " + N(s.L * us) + " IC=" + N(v.startCurrent) + "\n";
    d += "* switch at LX: the chip's on-resistance R_switch = " + Plain(s.R_switch) + " ohm, on while v(gate) is high\n";
    d += "S1 lx 0 gate 0 swlx\n";
    d += ".model swlx SW(VT=250m VH=0 RON=" + N(s.R_switch) + " ROFF=1Meg)\n";
    d += "* switch-node capacitance: swings LX across the supply in a tenth of the smallest loop delay\n";
    d += "Clx lx 0 " + N(v.C_lx * us) + "\n";
    d += "* free-wheeling diode: U_f = " + Plain(s.V_f) + " V at the average current, nearly constant\n";
    d += "* (it moves by U_f/40 per e-fold of current)\n";
    d += "D1 lx vin dfw\n";
    d += ".model dfw D(IS=" + N(v.diodeIs) + " N=" + N(v.diodeN) + ")\n";
    d += "* current-mode comparator: on below V_sense_low = " + Plain(s.V_sense_low) +
         " V across R_sense, off above V_sense_high = " + Plain(s.V_sense_high) + " V\n";
    d += "Vref ref 0 DC 1\n";
    d += "Scmp ref cmp cs vin swcmp\n";
    d += "Rcmp cmp 0 1k\n";
    d += ".model swcmp SW(VT=" + N(-(s.V_sense_high + s.V_sense_low) / 2) +
         " VH=" + N((s.V_sense_high - s.V_sense_low) / 2) + " RON=1m ROFF=1G)\n";
    d += "* loop delay of comparator and switch: t_d = " + Short(v.loopDelay * 1000) +
         " ns in an ideal line, matched at both ends\n";
    d += "* (the smallest the run converges with: " + Short(v.smallestDelay * 1000) +
         " ns, 1/" + Plain(kStepsPerRamp) + " of the shorter ramp)\n";
    d += "Ebuf buf 0 cmp 0 1\n";
    d += "Rsrc buf line 50\n";
    d += "Tdelay line 0 gate 0 Z0=50 TD=" + N(v.loopDelay * us) + "\n";
    d += "Rterm gate 0 50\n";
    d += "* running integrals of the LED current and of the switch's on-state, for the averages\n";
    d += "Fled 0 qled Vled 1\n";
    d += "Cqled qled 0 " + cq + "\n";
    d += "Rqled qled 0 1G\n";
    d += "Gon 0 qon gate 0 2\n";
    d += "Cqon qon 0 " + cq + "\n";
    d += "Rqon qon 0 1G\n";
    d += "*\n";
    d += "* " + Plain(kPeriods) + " periods of about " + Short(v.period) + " us, steps at most 1/" +
         Plain(kStepsPerRamp) + " of the shorter ramp\n";
    d += ".tran " + N(v.step * us) + " " + N(v.stopTime * us) + " 0 " + N(v.step * us) +
         " uic\n";
    d += "* measured over the " + std::to_string(kMeasuredPeriods) + " periods from the " + first +
         "nd rising edge of the gate\n";
    d += ".meas tran t_a when " + edge + " rise=" + first + "\n";
    d += ".meas tran t_b when " + edge + " rise=" + last + "\n";
    d += ".meas tran qled_a find v(qled) when " + edge + " rise=" + first + "\n";
    d += ".meas tran qled_b find v(qled) when " + edge + " rise=" + last + "\n";
    d += ".meas tran qon_a find v(qon) when " + edge + " rise=" + first + "\n";
    d += ".meas tran qon_b find v(qon) when " + edge + " rise=" + last + "\n";
    d += "* average LED current, A\n";
    d += ".meas tran " + std::string(spice_measure::kAverage) + " param='(qled_b-qled_a)*" + cq + "/(t_b-t_a)'\n";
    d += "* peak-to-peak LED current over the last " + Plain(kRippleWindow) + " periods, A\n";
    d += ".meas tran " + std::string(spice_measure::kRipple) + " pp i(Vled) from=" + N(v.windowStart * us) +
         " to=" + N(v.stopTime * us) + "\n";
    d += "* switching frequency, Hz\n";
    d += ".meas tran " + std::string(spice_measure::kFrequency) + " param='" + std::to_string(kMeasuredPeriods) +
         "/(t_b-t_a)'\n";
    d += "* duty cycle: the share of the period LX is on, percent\n";
    d += ".meas tran " + std::string(spice_measure::kDuty) + " param='100*(qon_b-qon_a)*" + cq + "/(t_b-t_a)'\n";
    d += ".end\n";
    return deck;
}
