#pragma once

// The command line, read and checked as a whole before anything runs, so
// that a mistake prints one line on stderr and nothing on stdout or to a file.

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "box_value.h"
#include "design_run.h"
#include "sweep_range.h"

enum class TFormat { Text, Json, Csv };

struct TCliOptions {
    bool help = false;
    bool version = false;
    bool strict = false;  // exit status 3 when a check replaced, flagged or marked out of range
    // The text to type into each box, in the box's unit, indexed by input box.
    std::array<std::optional<std::string>, kInputBoxCount> boxes;
    // Each box's value as the user wrote it ("47u").
    std::array<std::optional<std::string>, kInputBoxCount> given;
    // What each given box may have been meant to get, should it not keep its value.
    std::array<std::vector<TLikelyMeaning>, kInputBoxCount> likely;
    std::vector<TSweepRange> sweeps;  // none, one, or two for a grid
    std::optional<TFormat> format;    // as given; see OutputFormat
    std::string chart;                // the chart file, empty for none
    std::vector<TField> plot;         // the fields the chart shows
    int width = 1000, height = 600;   // of the chart, in pixels
    std::optional<std::pair<double, double>> yRange;  // of the chart's first y axis
    bool logY = false;
    bool parts = false;               // the design aids: standard values, part stress
    std::string spice;                // the deck file, empty for none
    bool simulate = false;            // run ngspice on the deck
    std::optional<double> delay;      // the loop delay, µs
    // The tolerance study: spreads as given (NAME=SPREAD), read once the
    // design's own values are known (tolerance_command.h).
    std::vector<std::string> tolerances;
    bool worstCase = false;
    long long monteCarlo = 0;  // designs to draw, 0 for none
    unsigned long long seed = 1;
    bool normal = false;       // --distribution normal
    std::string yield;         // --yield as given

    TFormat OutputFormat() const {
        return format.value_or(sweeps.empty() ? TFormat::Text : TFormat::Csv);
    }
    TBoxTexts BoxTexts() const;
    TBoxTexts GivenTexts() const;
};

// A mistake on the command line; the message names the option and its text.
// The program adds "Try 'mic3201calc-cli --help'." to it.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the arguments after the program name.
TCliOptions ParseArguments(std::span<const char* const> args);
