/*
 * Holds the fixed table of command-line options and gives two ways into it: the whole table as a
 * span, and a search by the name as typed. Both hand out views into one constant array, so spans,
 * pointers and string views from here stay valid for the whole run and need no freeing. The search
 * compares names only; acting on an option's id and checking its argument are left to the caller.
 * Nothing here changes at run time, so calls may come in any order.
 */
#include "option_table.h"

#include <array>

namespace {

// The order here differs from that of TOptionId, so an id must not be used as an index: Format
// stands first here but second in the enum. The count must match the entries: with a smaller count
// the table does not compile, while a larger one compiles and leaves an entry at the end with an
// empty name and the id Sweep. An empty argument marks a switch, such as --strict. Help lines are
// separated by line breaks, with none after the last.
constexpr std::array<TOption, 20> kOptions{{
    {TOptionId::Format, "--format", "", "FORMAT",
     "text (default for one design): an aligned table;\n"
     "csv (default for sweeps): a header and one row per design;\n"
     "json: one JSON object per design, one per line.\n"
     "Numbers always use the full stop; csv and json give each\n"
     "field's text as shown, its full value, its state and, for a\n"
     "box, the text typed."},
    {TOptionId::Parts, "--parts", "", "",
     "add the design aids, computed from the design the pass\n"
     "left: \"Standard values\" (E24/E96 sense resistors next to\n"
     "R_sense_calc within 0.85 to 1.15 times it; up to three\n"
     "E6/E12 inductors a side around L that keep 20 kHz to\n"
     "1 MHz; each tried by typing it into its box and leaving\n"
     "the box) and \"Part stress\" (first order, ideal parts:\n"
     "inductor peak and RMS current, sense resistor power and\n"
     "rating with 2x margin, diode current, reverse voltage and\n"
     "loss, switch RMS current and loss, LED power, efficiency\n"
     "from conduction losses only). \"not computed\" after an\n"
     "arithmetic error. In a sweep: part stress per row in csv,\n"
     "both aids per row in json."},
    {TOptionId::Sweep, "--sweep", "", "NAME=FROM:TO:STEP",
     "one design per point FROM, FROM+STEP, ... up to TO\n"
     "(inclusive), NAME any name of a box, the values with units\n"
     "as for the box; give it twice for a grid of two boxes.\n"
     "At most 1000000 points."},
    {TOptionId::Chart, "--chart", "", "FILE",
     "draw a one-box sweep into FILE (.svg or .png), with the\n"
     "points where the checks replaced or flagged a value or\n"
     "the calculation failed marked. Writes nothing to stdout\n"
     "unless --format is given."},
    {TOptionId::Plot, "--plot", "", "FIELDS",
     "the fields to chart, any of their names, comma-separated,\n"
     "at most two units (default: f_mic3201,PWM_duty)"},
    {TOptionId::Size, "--size", "", "WxH", "chart size in pixels (default 1000x600)"},
    {TOptionId::YRange, "--y-range", "", "MIN:MAX",
     "the first y axis from MIN to MAX (default: the span of the\n"
     "points the checks accepted; points outside are drawn at\n"
     "the edge with an arrow)"},
    {TOptionId::LogY, "--log-y", "", "", "logarithmic y axes"},
    {TOptionId::Tolerance, "--tolerance", "", "NAME=SPREAD",
     "a spread of a box or of the chip's V_sense_high,\n"
     "V_sense_low or R_switch: 1%, ±20% (or +-20%), ±0.01\n"
     "(absolute), or MIN:MAX (units as for the box); the\n"
     "design's values stay the nominal point. Repeatable."},
    {TOptionId::WorstCase, "--worst-case", "", "",
     "every figure's min, nominal and max over the spreads and\n"
     "the design that sets each (every corner, then a search\n"
     "inside for figures that turn, such as f_mic3201 in\n"
     "V_led_total); corners the checks corrected are listed\n"
     "with the pass's lines"},
    {TOptionId::MonteCarlo, "--monte-carlo", "", "N",
     "N designs drawn inside the spreads: the yield, and each\n"
     "figure's mean, sigma and 1/5/50/95/99 % points; with\n"
     "--chart FILE a histogram of the first --plot result\n"
     "(default f_mic3201)"},
    {TOptionId::Seed, "--seed", "", "S", "the generator's seed (default 1): same seed, same designs"},
    {TOptionId::Distribution, "--distribution", "", "KIND",
     "uniform (default), or normal: half the spread is 3 sigma,\n"
     "cut off at its ends"},
    {TOptionId::Yield, "--yield", "", "LIMITS",
     "what a design must meet, comma-separated: NAME=±x% (for\n"
     "i_led_actual around I_led, else around the nominal\n"
     "figure) or NAME=MIN:MAX; default f_mic3201=20k:1M. A\n"
     "design the checks correct or that fails always fails."},
    {TOptionId::Strict, "--strict", "", "",
     "exit status 3 when a check replaced, flagged or marked\n"
     "a value out of range (in a sweep: in any row)"},
    {TOptionId::Spice, "--spice", "", "FILE",
     "write the design as an ngspice deck (.cir): the circuit\n"
     "with the parts as the calculator assumes them, the\n"
     "comparator a switch with hysteresis between the sense\n"
     "thresholds, a transient run and .meas lines for the\n"
     "average and peak-to-peak LED current, the switching\n"
     "frequency and the duty cycle"},
    {TOptionId::Simulate, "--simulate", "", "",
     "run ngspice (batch mode) on the design's deck and print\n"
     "the calculated and simulated figures side by side with\n"
     "their difference in %; with --chart FILE (.svg, .png) also\n"
     "draw the LED current, its two thresholds and the LX\n"
     "voltage over the last two periods. Needs ngspice (Debian:\n"
     "apt install ngspice)"},
    {TOptionId::Delay, "--delay", "", "TIME",
     "the loop delay of comparator and switch (60n, 60ns,\n"
     "0.06u; 0 to 10 us): print the ideal figures beside the\n"
     "delayed ones (first order); with --simulate, simulated\n"
     "with the same delay"},
    {TOptionId::Help, "--help", "-h", "", "show this help and exit"},
    {TOptionId::Version, "--version", "", "", "show the version and exit"},
}};

}  // namespace

// A span over the array itself, not a copy: an entry's address from here equals the pointer
// OptionNamed returns for it.
std::span<const TOption> Options() { return kOptions; }

// Searches from the top and returns the first entry whose long or short name equals `name` in
// full. Prefixes and joined values do not match: "--sweep" is found, "--swe" and "--sweep=Lin" are
// not. The test for an empty shortName matters: without it an empty `name` would match --format,
// the first entry without a short form.
const TOption* OptionNamed(std::string_view name) {
    for (const TOption& option : kOptions)
        if (option.name == name || (!option.shortName.empty() && option.shortName == name)) return &option;
    // Null means only that the name is not in this table; the names of the box values are kept
    // elsewhere.
    return nullptr;
}
