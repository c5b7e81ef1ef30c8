#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_state.h"
#include "loop_delay.h"

// Figures side by side: the calculator's ideal ones, the first-order ones with
// a loop delay, a circuit simulator's. One value of the core that each writer
// (text, csv, json) walks and computes nothing of.
struct TFigureColumn {
    std::string_view key;    // "calculated", "delayed", "simulated", "difference_percent"
    std::string title;       // "with 60 ns delay"
};

struct TFigureRow {
    std::string_view name;     // "I_led_actual"
    std::string_view meaning;  // "average LED current"
    std::string_view unit;     // "A"; the difference column is in percent
    std::vector<std::optional<double>> cells;  // one per column; none where not known
};

struct TFigureTable {
    std::string caption;
    std::vector<TFigureColumn> columns;
    std::vector<TFigureRow> rows;
    std::string notComputed;  // empty when computed
};

// What a simulation measured; none for a measurement that failed.
struct TSimulatedFigures {
    std::optional<double> I_avg;  // A
    std::optional<double> I_pp;   // A
    std::optional<double> f;      // kHz
    std::optional<double> duty;   // percent
};

// The ideal figures of a design the pass finished beside the delayed ones.
TFigureTable DelayTable(const TDesignState& state, const TDelayedFigures& delayed);

// The calculated figures (ideal, and with the delay when given) beside the
// simulated ones, and the simulated ones' difference in percent from the
// delayed figures when given, else from the ideal ones.
TFigureTable SimulationTable(const TDesignState& state, const TDelayedFigures* delayed,
                             const TSimulatedFigures& simulated);
