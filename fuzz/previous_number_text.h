#pragma once

// The number texts as they were before they were made fast, kept word for
// word (the separator passed in) as the oracle the fast ones must match.
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "number_text.h"

namespace previous {
namespace detail {

// A magnitude written as 0.D1 D2 ... Dcount x 10^E, D1 not zero; no digits
// means zero.
struct TDecimal {
    std::array<char, 18> digits{};
    int count = 0;
    int E = 0;
};

// The 18-significant-digit expansion of |value|, correctly rounded from the
// exact value of the double.
inline TDecimal Expand18(double magnitude) {
    TDecimal d;
    if (magnitude == 0) return d;
    char buf[32];
    // d.ddddddddddddddddde±XX: one digit, point, 17 digits, exponent.
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude,
                                   std::chars_format::scientific, 17);
    d.digits[0] = buf[0];
    for (int i = 1; i < 18; ++i) d.digits[i] = buf[i + 1];
    d.count = 18;
    int exponent = 0;
    std::from_chars(buf + 21, res.ptr, exponent);  // after "e+" or "e-"
    if (buf[20] == '-') exponent = -exponent;
    d.E = exponent + 1;
    return d;
}

inline void DropTrailingZeros(TDecimal& d) {
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

// Keeps the first n digits and rounds half away from zero on digit n+1.
inline void KeepDigits(TDecimal& d, int n) {
    if (n >= d.count) return;
    if (n < 0) {
        d.count = 0;
        return;
    }
    const bool up = d.digits[n] >= '5';
    d.count = n;
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {  // carried past the first digit (or n was 0)
            d.digits[0] = '1';
            d.count = 1;
            ++d.E;
        }
    }
    DropTrailingZeros(d);
}

inline char DigitAt(const TDecimal& d, int index) {
    return index >= 0 && index < d.count ? d.digits[index] : '0';
}

// General form for magnitudes of 10^18 and above: 15 significant digits.
inline std::string GeneralForm(TDecimal d, bool negative, std::string_view separator) {
    KeepDigits(d, 15);
    std::string text;
    if (negative) text += '-';
    text += d.digits[0];
    if (d.count > 1) {
        text += separator;
        text.append(d.digits.data() + 1, d.count - 1);
    }
    text += 'E';
    text += std::to_string(d.E - 1);
    return text;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the first significant digit of digits.fraction x 10^exponent.
inline long DecimalExponent(std::string_view intDigits, std::string_view fracDigits, int exponent) {
    const size_t inInt = intDigits.find_first_not_of('0');
    if (inInt != std::string_view::npos)
        return static_cast<long>(intDigits.size() - inInt) - 1 + exponent;
    const size_t inFrac = fracDigits.find_first_not_of('0');
    if (inFrac != std::string_view::npos) return -static_cast<long>(inFrac) - 1 + exponent;
    return 0;
}

}  // namespace detail

inline std::string FormatFloat(TPattern pattern, double value, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const int decimals = Decimals(pattern);
    detail::TDecimal d = detail::Expand18(std::fabs(value));
    detail::KeepDigits(d, d.E + decimals);
    const bool negative = std::signbit(value) && d.count > 0;
    if (d.count > 0 && d.E > 18) return detail::GeneralForm(d, negative, separator);

    std::string text;
    text.reserve(24);
    if (negative) text += '-';
    if (d.count == 0 || d.E <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < d.E; ++i) text += detail::DigitAt(d, i);
    }
    if (decimals > 0) {
        text += separator;
        if (d.count == 0) d.E = 0;
        for (int k = 0; k < decimals; ++k) text += detail::DigitAt(d, d.E + k);
    }
    return text;
}

inline std::optional<double> StrToFloat(std::string_view text, std::string_view sep) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const size_t intStart = i;
    while (i < n && detail::IsDigit(text[i])) ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    std::string_view fracDigits;
    bool hasSeparator = false;
    if (text.substr(i).starts_with(sep)) {
        hasSeparator = true;
        i += sep.size();
        const size_t fracStart = i;
        while (i < n && detail::IsDigit(text[i])) ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && !hasSeparator) return std::nullopt;

    // Exponent digits are read while their value stays below 500; a digit
    // after the one that reaches 500 makes the text invalid.
    int exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
        while (i < n && detail::IsDigit(text[i])) {
            if (exponent >= 500) return std::nullopt;
            exponent = exponent * 10 + (text[i++] - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    // Hand the checked number to the correctly rounded conversion in the form
    // it reads: [-]digits[.digits]e[-]digits.
    std::string canonical;
    canonical.reserve(intDigits.size() + fracDigits.size() + 8);
    if (negative) canonical += '-';
    if (intDigits.empty() && fracDigits.empty()) canonical += '0';
    canonical += intDigits;
    if (!fracDigits.empty()) {
        if (intDigits.empty()) canonical += '0';
        canonical += '.';
        canonical += fracDigits;
    }
    canonical += 'e';
    canonical += std::to_string(exponent);

    double value = 0;
    const char* first = canonical.data();
    const char* last = first + canonical.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double is not a number; too small for it is
        // the nearest double, a zero of the text's sign.
        if (detail::DecimalExponent(intDigits, fracDigits, exponent) > 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace previous
