#pragma once

// Box values as engineers write them, one reader for the command line and
// the page's link: a number with an optional SI prefix and unit (47u, 47uH,
// 47 µH, 47UH, 280m, 0.28ohms, 280mR, 700mA, 12V), or with a prefix or R in
// place of the decimal point (4u7, 1k5, and IEC 60062's 0R28, 4R7, R28). A
// bare number is in the box's own unit, as the window reads it, so 47 for L
// is 47 µH.
//
// Prefixes: p n u µ m k M, and N U K as parts lists write them. Case tells m
// (milli) from M (mega); units are read in any case (v, V; ohm, ohms, Ohm, Ω,
// R; h, H). Blanks (spaces) may stand before and after the value and
// between the number and its prefix or unit.

#include <string>
#include <string_view>
#include <vector>

#include "fields.h"

// A value the box may have been meant to get instead, should it not keep
// the one written: a bare number in the unit without prefix (47e-6 for
// 47 µH), or M (mega) written for m (milli).
struct TLikelyMeaning {
    std::string text;   // to type into the box
    std::string shown;  // as the user would write it: "47 µH"
    std::string why;    // "a bare number is in µH"
};

struct TBoxValue {
    std::string text;     // to type into the box, in its unit, with the full stop
    std::string problem;  // why the value cannot be the box's; empty when it can
    std::vector<TLikelyMeaning> likely;

    bool Read() const { return problem.empty(); }
};

// Reads a value for a box. A bare number the window reads is handed on as
// given; a prefixed one is moved by powers of ten in its decimal text, so
// that no rounding is added. A refusal says what is wrong and what the box
// takes.
TBoxValue ReadBoxValue(TField box, std::string_view value);

// What a box takes, for messages and --help: "µH: 47, 47u, 47uH, 0.047m".
std::string_view BoxValueForms(TField box);
