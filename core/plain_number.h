#pragma once

// The command line's rule for the numbers of its ranges, on the one scanner
// (number_scan.h) and the window's reader of the value (number_text.h).

#include <string_view>

#include "number_scan.h"

// What a plain number text is to the command line's ranges (--sweep,
// --y-range): blanks (spaces) around it, a sign, digits with at most one
// full stop and at least one digit, an exponent with digits; nothing else.
struct TPlainNumber {
    enum class TKind { Number, NotANumber, OutOfRange } kind = TKind::NotANumber;
    double value = 0;
    std::string_view text;  // the number without its blanks
    TNumberScan parts;
};
TPlainNumber ReadPlainNumber(std::string_view text);
