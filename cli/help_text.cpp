#include "help_text.h"

#include "fields.h"
#include "out_buffer.h"

namespace {
constexpr std::string_view kHelp = R"(Usage: mic3201calc-cli [BOX VALUES] [--parts] [--format text|json|csv]
       mic3201calc-cli [BOX VALUES] --sweep NAME=FROM:TO:STEP [--sweep NAME=FROM:TO:STEP]
                       [--parts] [--format csv|json] [--chart FILE.svg|FILE.png [--plot FIELD,...]
                       [--size WIDTHxHEIGHT]]

Sizes a hysteretic step-down LED driver around the MIC3201, exactly as the
MIC3201 Korvane window does: starts from the window's start-up values, types
each value given into its box and leaves the box, in the window's tab order
(u_led, i_led, r_sense, u_in, Lin, u_f), and prints what the window then
shows. With no box value, the start-up design is recalculated once, as Enter
in u_led does.

Box values (the full stop is the decimal separator, exponents allowed):
%BOXES%

Output:
  --format FORMAT   text (default for one design): an aligned table;
                    csv (default for sweeps): a header and one row per design;
                    json: one JSON object per design, one per line.
                    Numbers always use the full stop; csv and json give each
                    field's text as shown and its full value.
  --parts           add the design aids, computed from the design the pass
                    left: "Standard values" (E24/E96 sense resistors next to
                    R_sense_calc within 0.85 to 1.15 times it; up to three
                    E6/E12 inductors a side around L that keep 20 kHz to
                    1 MHz; each tried by typing it into its box and leaving
                    the box) and "Part stress" (first order, ideal parts:
                    inductor peak and RMS current, sense resistor power and
                    rating with 2x margin, diode current, reverse voltage and
                    loss, switch RMS current and loss, LED power, efficiency
                    from conduction losses only). "not computed" after an
                    arithmetic error. In a sweep: part stress per row in csv,
                    both aids per row in json.
  --sweep NAME=FROM:TO:STEP
                    one design per point FROM, FROM+STEP, ... up to TO
                    (inclusive), NAME one of the six boxes; give it twice for
                    a grid of two boxes. At most 1000000 points.
  --chart FILE      draw a one-box sweep into FILE (.svg or .png), with the
                    points where the checks replaced or flagged a value or
                    the calculation failed marked.
                    Writes nothing to stdout unless --format is given.
  --plot FIELDS     the fields to chart, comma-separated, at most two units
                    (default: f_mic3201,PWM_duty)
  --size WxH        chart size in pixels (default 1000x600)
  -h, --help        show this help and exit
  --version         show the version and exit

Exit status: 0 done; 1 a pass failed with an arithmetic error (the window's
error box; its text goes to stderr, or to the error column of a sweep) or a
file could not be written; 2 a mistake on the command line (nothing written).

Examples:
  mic3201calc-cli --u_in 15 --Lin 33
  mic3201calc-cli --u_led 9.6 --parts
  mic3201calc-cli --sweep u_in=6:20:0.5 --format csv > supply.csv
  mic3201calc-cli --sweep u_in=6:20:0.1 --chart supply.svg
)";
}  // namespace

std::string HelpText() {
    // One line per box, in words the core's table of fields gives.
    std::string boxes;
    for (int i = 0; i < kInputBoxCount; ++i) {
        const TFieldFacts& facts = Facts(static_cast<TField>(i));
        const std::string option = "  --" + std::string(facts.name) + " " + std::string(facts.unit);
        const std::size_t columns = Columns(option);  // the micro sign takes two bytes
        boxes += option + std::string(columns < 19 ? 20 - columns : 1, ' ') +
                 std::string(facts.meaning) + "\n";
    }
    std::string text(kHelp);
    text.replace(text.find("%BOXES%\n"), 8, boxes);
    return text;
}

std::string_view VersionText() { return "mic3201calc-cli " MIC_VERSION "\n"; }
