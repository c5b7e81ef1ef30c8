#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between numbers and the texts the window shows and reads.
//
// Four patterns only: "0", "0.0", "0.00", "0.000". A value is written after its
// 18-significant-digit decimal expansion, rounded half away from zero at the
// pattern's last decimal, without grouping, plus sign or exponent; magnitudes of
// 10^18 and above fall back to a general E form (1E18, -2.5E20).

enum class TPattern { p0, p0_0, p0_00, p0_000 };

// The decimal separator that formatting and parsing share: one character,
// UTF-8 encoded, the full stop unless a view or caller gives another. A text
// longer than four bytes cannot be one character: the full stop is used
// instead. Small enough to pass by value.
class TDecimalSeparator {
public:
    TDecimalSeparator() = default;
    explicit TDecimalSeparator(std::string_view separator);

    std::string_view Text() const { return {bytes_, size_}; }
    friend bool operator==(const TDecimalSeparator& a, const TDecimalSeparator& b) {
        return a.Text() == b.Text();
    }

private:
    char bytes_[4] = {'.'};
    unsigned char size_ = 1;
};

// The separator to use for a locale's decimal point: the point itself when it
// is exactly one character, else the full stop.
TDecimalSeparator SeparatorFromLocalePoint(std::string_view localePoint);

constexpr int Decimals(TPattern pattern) { return static_cast<int>(pattern); }

// With a unit, the text ends in a space and the unit ("0.282 Ohm").
std::string FormatFloat(TPattern pattern, double value, TDecimalSeparator separator = {},
                        std::string_view unit = {});

// Parses a number in the window's grammar: blanks (spaces only), an optional
// sign, digits with at most one decimal separator (a lone separator is 0), an
// optional exponent E/e with optional sign, blanks. Returns nothing when the
// text is not a number or its value lies beyond the range of a double; a value
// too small for a double becomes the nearest double. Never throws.
std::optional<double> StrToFloat(std::string_view text, TDecimalSeparator separator = {});

// A box's text as its design field reads it: a text that is not a number
// reads as +0.0.
double TextToField(std::string_view text, TDecimalSeparator separator = {});

