#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"

// A second, plain reading of the window's number grammar to hold StrToFloat
// against: it shares no code with the core and leaves the value to the C
// library's strtod (correctly rounded, as the core's conversion is).
//
// Grammar: spaces; optional sign; digits with at most one separator, at least
// one digit or the separator; optional E/e, optional sign, digits read while
// their value is below 500 (a digit after that is invalid); spaces; end.
// Returns nothing for a rejected text and for a value beyond the double range.
inline std::optional<double> ReferenceNumber(std::string_view text, std::string_view sep) {
    size_t p = 0;
    const auto isDigit = [&] { return p < text.size() && text[p] >= '0' && text[p] <= '9'; };
    const auto skipSpaces = [&] { while (p < text.size() && text[p] == ' ') ++p; };

    // Build "[-]0<int>.<frac>0e<exp>" for strtod in the C locale: the extra
    // zeros let a lone separator and "5." read as numbers without changing them.
    std::string c;
    skipSpaces();
    if (p < text.size() && (text[p] == '-' || text[p] == '+')) c += text[p++];
    c += '0';
    bool mantissa = false;
    while (isDigit()) { c += text[p++]; mantissa = true; }
    c += '.';
    if (text.substr(p).starts_with(sep)) {
        p += sep.size();
        mantissa = true;
        while (isDigit()) c += text[p++];
    }
    c += '0';
    if (!mantissa) return std::nullopt;

    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        c += 'e';
        if (p < text.size() && (text[p] == '-' || text[p] == '+')) c += text[p++];
        int exponent = 0;
        for (; isDigit(); ++p) {
            if (exponent >= 500) return std::nullopt;
            exponent = exponent * 10 + (text[p] - '0');
        }
        c += std::to_string(exponent);
    }
    skipSpaces();
    if (p != text.size()) return std::nullopt;

    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(c.c_str(), &end);
    FuzzCheck(end == c.c_str() + c.size(), "the reference builds a text strtod reads whole", c);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}
