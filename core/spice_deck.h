#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design_state.h"

// The design as a circuit simulator reads it: a self-contained ngspice deck
// of the circuit in the window's picture with the parts as the calculator
// assumes them (constant LED-string voltage, constant diode drop, the switch
// a resistance), the chip's comparator a switch with hysteresis between its
// two sense thresholds, a transient run into steady state and .meas lines for
// the figures the calculator gives.

// The names the deck's .meas lines give the simulated figures.
namespace spice_measure {
inline constexpr std::string_view kAverage = "i_led_avg";  // A
inline constexpr std::string_view kRipple = "i_led_pp";    // A, peak to peak
inline constexpr std::string_view kFrequency = "f_sw";     // Hz
inline constexpr std::string_view kDuty = "duty";          // percent of the period LX is on
}  // namespace spice_measure

struct TSpiceDeck {
    std::string text;        // the deck, empty when not written
    std::string notWritten;  // why not, one line; empty when written
    // The loop delay the deck simulates: the one asked for, or the smallest
    // the deck uses, whichever is longer (µs).
    double loopDelay = 0;
    double smallestDelay = 0;  // µs
    double stopTime = 0;       // µs, the end of the transient run
    double windowStart = 0;    // µs, where the ripple is measured from
};

// passFault: the error box's text of the pass that left the design, empty
// when it completed; a design whose pass stopped has stale results and no
// deck. loopDelay: the comparator's and switch's delay in µs, none for the
// smallest the simulation converges with.
TSpiceDeck WriteSpiceDeck(const TDesignState& state, std::string_view passFault,
                          std::optional<double> loopDelay = std::nullopt);
