#pragma once

// The options besides the box values, in the order --help lists them. The
// parser, --help and the man page's test all read this one table; the box
// values come from the field table and their names (field_names.h).

#include <span>
#include <string_view>

enum class TOptionId {
    Sweep, Format, Parts, Chart, Plot, Size, YRange, LogY, Strict, Spice, Simulate, Delay, Help, Version,
    Tolerance, WorstCase, MonteCarlo, Seed, Distribution, Yield,
};

struct TOption {
    TOptionId id;
    std::string_view name;       // "--sweep"
    std::string_view shortName;  // "-h", or empty
    std::string_view argument;   // "NAME=FROM:TO:STEP", empty for a switch
    std::string_view help;       // lines for --help, without their indent
};

std::span<const TOption> Options();
const TOption* OptionNamed(std::string_view name);
