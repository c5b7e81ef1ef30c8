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
    // Locals until the end, so that they stay in registers on the window's
    // every read; the parts are put together once.
    std::size_t i = start;
    const std::size_t n = text.size();
    const char* const chars = text.data();  // i never passes n: views without substr's checks
    bool hasSign = false, negative = false;
    if (i < n && (chars[i] == '+' || chars[i] == '-')) {
        hasSign = true;
        negative = chars[i++] == '-';
    }

    std::uint64_t mantissa = 0;
    int significant = 0;
    const auto gather = [&mantissa, &significant](char digit) {
        if (mantissa == 0 && digit == '0') return;
        ++significant;
        if (significant <= 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
    };

    const std::size_t intStart = i;
    while (i < n && IsDigit(chars[i])) gather(chars[i++]);
    const std::string_view intDigits(chars + intStart, i - intStart);
    bool hasSeparator = false;
    std::string_view fracDigits;
    if (std::string_view(chars + i, n - i).starts_with(separator)) {
        hasSeparator = true;
        i += separator.size();
        const std::size_t fracStart = i;
        while (i < n && IsDigit(chars[i])) gather(chars[i++]);
        fracDigits = std::string_view(chars + fracStart, i - fracStart);
    }
    if (intDigits.empty() && !hasSeparator) {
        TNumberScan none;  // no number: where it would have started, and its sign
        none.hasSign = hasSign;
        none.negative = negative;
        none.end = start;
        return none;
    }

    bool hasExponent = false, tooLong = false;
    std::size_t exponentDigits = 0;
    int exponent = 0;
    if (i < n && (chars[i] == 'e' || chars[i] == 'E')) {
        hasExponent = true;
        ++i;
        bool exponentNegative = false;
        if (i < n && (chars[i] == '+' || chars[i] == '-')) exponentNegative = chars[i++] == '-';
        const std::size_t digitsStart = i;
        for (; i < n && IsDigit(chars[i]); ++i) {
            if (exponent >= 500) {
                tooLong = true;
            } else {
                exponent = exponent * 10 + (chars[i] - '0');
            }
        }
        exponentDigits = i - digitsStart;
        if (exponentNegative) exponent = -exponent;
    }
    return {.hasSign = hasSign, .negative = negative, .intDigits = intDigits,
            .hasSeparator = hasSeparator, .fracDigits = fracDigits, .hasExponent = hasExponent,
            .exponentDigits = exponentDigits, .exponent = exponent, .exponentTooLong = tooLong,
            .mantissa = mantissa, .significant = significant, .end = i};
}

// The text without the blanks (spaces) before and after it.
inline std::string_view WithoutBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}
