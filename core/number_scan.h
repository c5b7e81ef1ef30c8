#pragma once

// The one scanner of decimal numbers that every reader of the program shares:
// the window's StrToFloat, the command line's box values, sweep ranges and
// y range, the page's link. It only finds the parts of a number; what may
// stand around it (blanks, a unit, nothing) is each reader's own rule.

#include <cstddef>
#include <cstdint>
#include <string_view>

// The parts of the number that starts at a position of a text.
struct TNumberScan {
    bool hasSign = false;
    bool negative = false;
    std::string_view intDigits;   // before the separator
    bool hasSeparator = false;
    std::string_view fracDigits;  // after it
    // An E or e after the digits, with an optional sign and any digits
    // (none too): the window reads "1e" as 1.
    bool hasExponent = false;
    std::size_t exponentDigits = 0;
    // The exponent's value, read while it stays below 500; a digit after the
    // one that reaches 500 sets exponentTooLong and is not added.
    int exponent = 0;
    bool exponentTooLong = false;
    // The first 19 significant digits as one integer, and how many
    // significant digits there are in all.
    std::uint64_t mantissa = 0;
    int significant = 0;
    std::size_t end = 0;  // the first position after the number

    // Digits or a separator were found (a lone separator counts: the window
    // reads it as 0). Without them nothing after the sign was read.
    bool Found() const { return !intDigits.empty() || hasSeparator; }
    bool HasDigits() const { return !intDigits.empty() || !fracDigits.empty(); }
};

namespace number_scan_detail {
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace number_scan_detail

// Reads a sign, digits with at most one separator, then an exponent, from
// `start`. No blanks: each reader skips its own. Inline, since the window's
// every pass reads its boxes through it.
inline TNumberScan ScanNumber(std::string_view text, std::size_t start, std::string_view separator) {
    using number_scan_detail::IsDigit;
    TNumberScan s;
    std::size_t i = start;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        s.hasSign = true;
        s.negative = text[i++] == '-';
    }

    const auto gather = [&s](char digit) {
        if (s.mantissa == 0 && digit == '0') return;
        ++s.significant;
        if (s.significant <= 19) s.mantissa = s.mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
    };

    const std::size_t intStart = i;
    while (i < n && IsDigit(text[i])) gather(text[i++]);
    s.intDigits = text.substr(intStart, i - intStart);
    if (text.substr(i).starts_with(separator)) {
        s.hasSeparator = true;
        i += separator.size();
        const std::size_t fracStart = i;
        while (i < n && IsDigit(text[i])) gather(text[i++]);
        s.fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (!s.Found()) {
        s.end = start;
        return s;
    }

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        s.hasExponent = true;
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        while (i < n && IsDigit(text[i])) {
            ++s.exponentDigits;
            if (s.exponent >= 500) {
                s.exponentTooLong = true;
            } else {
                s.exponent = s.exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (exponentNegative) s.exponent = -s.exponent;
    }
    s.end = i;
    return s;
}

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

// The text without the blanks (spaces) before and after it.
std::string_view WithoutBlanks(std::string_view text);
