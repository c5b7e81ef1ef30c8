#include "option_table.h"

#include <array>

namespace {

constexpr std::array<TOption, 14> kOptions{{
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

std::span<const TOption> Options() { return kOptions; }

const TOption* OptionNamed(std::string_view name) {
    for (const TOption& option : kOptions)
        if (option.name == name || (!option.shortName.empty() && option.shortName == name)) return &option;
    return nullptr;
}
