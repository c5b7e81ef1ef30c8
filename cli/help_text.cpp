/*
 * Builds the texts for --help and --version. HelpText begins with the fixed usage text, adds an
 * entry for each box, result and option out of the tables that describe them, and ends with the
 * fixed text on states and exit codes. A field or option added to its table therefore shows up by
 * itself, while the prose in the two constants has to be kept in step by hand.
 */
#include "help_text.h"

#include "box_value.h"
#include "field_names.h"
#include "fields.h"
#include "option_table.h"
#include "out_buffer.h"

namespace {

// The tab order, the prefixes and the start-up behaviour told here are fixed words, so a change in
// the code that reads the boxes needs a change here too.
constexpr std::string_view kUsage = R"(Usage: mic3201calc-cli [BOX VALUES] [--parts] [--format text|json|csv]
                       [--strict]
       mic3201calc-cli [BOX VALUES] --sweep NAME=FROM:TO:STEP
           [--sweep NAME=FROM:TO:STEP] [--parts] [--format csv|json] [--strict]
           [--chart FILE.svg|FILE.png [--plot FIELD,...] [--size WIDTHxHEIGHT]
            [--y-range MIN:MAX] [--log-y]]

Sizes a hysteretic step-down LED driver around the MIC3201, exactly as the
MIC3201 Korvane window does: starts from the window's start-up values, types
each value given into its box and leaves the box, in the window's tab order
(V_led_total, I_led, R_sense, V_in, L, U_f), and prints what the window then
shows. With no box value, the start-up design is recalculated once, as Enter
in V_led_total does.

Box values: a bare number is in the box's unit, as the window reads it (the
full stop is the decimal separator, exponents allowed). With an SI prefix
(p n u µ m k M; case tells m, milli, from M, mega) or a unit, a value reads
as on a schematic: 47u, 47uH or 0.047m is 47 µH; 0R28, 280m or 0.28ohm is
0.28 Ohm. Any name of a box below will do, in any case, with or without
'-' and '_' (--V_in, --vin, --u_in, --supply).
)";

// The raw string begins with a line break, which sets this block off from the options above it.
// Scripts go by the exit codes listed here; main returns the 2 for a mistake on the command line.
constexpr std::string_view kStates = R"(
States (text, csv, json): normal; out of range (red in the window); replaced
(a check or a box's limit wrote another value: text output shows "typed X,
used Y"); flagged (kept, but a check marks it; fuchsia like replaced); not
computed (the pass stopped with an arithmetic error before it); stale (L_calc
proposed from V_in as typed before the pass changed it: text and json say
from what; the window shows it as normal).

Exit status: 0 done; 1 a pass failed with an arithmetic error (stderr:
"arithmetic error in the pass: " and the window's error box text with an
English gloss; in a sweep the row's error column) or a file could not be
written; 2 a mistake on the command line (nothing written); 3 with --strict
only, when a check replaced, flagged or marked a value out of range.

Examples:
  mic3201calc-cli --V_led_total 9.6 --I_led 700m --V_in 12
  mic3201calc-cli --V_led_total 9.6 --I_led 700m --V_in 12 --parts
  mic3201calc-cli --supply 15V --L 33u --strict
  mic3201calc-cli --sweep V_in=6:20:0.5 --format csv > supply.csv
  mic3201calc-cli --V_led_total 9.6 --sweep V_in=9:16:0.1 --chart supply.svg
)";

// Puts column blanks before each line and a line break after it. A break at the very end adds no
// blank line: for a text of one letter and a break, start becomes 2, the length, and the loop
// stops. Empty text adds nothing.
void PutIndented(std::string& text, std::string_view lines, std::size_t column) {
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string_view::npos) end = lines.size();
        text.append(column, ' ').append(lines.substr(start, end - start)).append("\n");
        start = end + 1;
    }
}

// "  --format FORMAT   text ..." with the help in column 20, or on the next
// line when the names are longer.
void PutEntry(std::string& text, const std::string& head, std::string_view help) {
    constexpr std::size_t kColumn = 20;
    const std::size_t columns = Columns(head);
    text += head;
    // The help shares the line only if at least two blanks fit between: a head of 18 columns gets
    // 20 - 18 = 2, while one of 19 sends the help to the next line.
    if (columns + 1 < kColumn) {
        text.append(kColumn - columns, ' ');
        // Only the first line of the help follows the head. Without a line break end is npos, and
        // substr then takes the whole help.
        const std::size_t end = help.find('\n');
        text.append(help.substr(0, end)).append("\n");
        if (end != std::string_view::npos) PutIndented(text, help.substr(end + 1), kColumn);
    } else {
        text += "\n";
        PutIndented(text, help, kColumn);
    }
}

// Keeps the order of NamesOf, which matters for the results: their heading tells the reader that
// the first name is the one in csv and json. The prefix goes before each name, so boxes read as
// options and results, with an empty prefix, do not.
std::string JoinedNames(TField field, std::string_view prefix) {
    std::string names;
    for (const std::string& name : NamesOf(field)) {
        if (!names.empty()) names += ", ";
        names.append(prefix).append(name);
    }
    return names;
}

}  // namespace

std::string HelpText() {
    std::string text(kUsage);
    // The fields below kInputBoxCount are the boxes and those from there to kFieldCount the
    // results, so the two loops together list each field once.
    for (int i = 0; i < kInputBoxCount; ++i) {
        const auto box = static_cast<TField>(i);
        const TFieldFacts& facts = Facts(box);
        PutEntry(text, "  " + JoinedNames(box, "--") + " VALUE",
                 std::string(facts.meaning) + "; " + std::string(BoxValueForms(box)));
    }
    text += "\nResults (csv columns and json keys use the first name; --plot takes any):\n";
    for (int i = kInputBoxCount; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const TFieldFacts& facts = Facts(field);
        PutEntry(text, "  " + JoinedNames(field, ""),
                 std::string(facts.meaning) + ", " + std::string(facts.unit));
    }
    text += "\nOptions:\n";
    for (const TOption& option : Options()) {
        std::string head = "  ";
        if (!option.shortName.empty()) head.append(option.shortName).append(", ");
        head += option.name;
        if (!option.argument.empty()) head.append(" ").append(option.argument);
        PutEntry(text, head, option.help);
    }
    text += kStates;
    return text;
}

// MIC_VERSION must expand to a string literal, as it is joined to its neighbours at compile time.
// The view is on static text, so the caller may keep it.
std::string_view VersionText() {
    return "mic3201calc-cli (mic3201calc) " MIC_VERSION "\n"
           "Copyright (C) 2026 The MIC3201 Korvane authors.\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
