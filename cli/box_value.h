#pragma once

// Box values as engineers write them: a number with an optional SI prefix
// and unit (47u, 47uH, 47µH, 280m, 0.28ohm, 280mR, 700mA, 12V), or with the
// prefix or R in place of the decimal point (0R28, 4u7). A bare number is in
// the box's own unit, as the window reads it, so 47 for L is 47 µH.
//
// Prefixes: p n u µ m k M. Case tells m (milli) from M (mega); units are
// read in any case (v, V; ohm, Ohm, Ω, R; h, H).

#include <stdexcept>
#include <string>
#include <string_view>

#include "fields.h"

// Why a value cannot be a box's; the message says what the box takes.
class TValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text to type into the box for a value, in the box's unit: a bare
// number is handed on as given, a prefixed one is moved by powers of ten in
// its decimal text, so that no rounding is added.
std::string BoxText(TField box, std::string_view value);

// What a box takes, for messages and --help: "µH: 47, 47u, 47uH, 0.047m".
std::string_view BoxValueForms(TField box);
