#include "spice_number.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace {

struct TScale {
    double factor;
    std::string_view suffix;
};

constexpr std::array<TScale, 10> kScales{{{1e12, "T"},
                                          {1e9, "G"},
                                          {1e6, "Meg"},
                                          {1e3, "k"},
                                          {1, ""},
                                          {1e-3, "m"},
                                          {1e-6, "u"},
                                          {1e-9, "n"},
                                          {1e-12, "p"},
                                          {1e-15, "f"}}};
constexpr int kDigits = 9;

// Digits before the decimal point (or the end).
std::size_t WholeDigits(const std::string& text) {
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    return (point == std::string::npos ? text.size() : point) - start;
}

}  // namespace

std::string GeneralText(double value, int digits) {
    std::array<char, 48> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, value);
    std::string text(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
    // printf writes the locale's decimal point; these texts always have the full stop.
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

std::string SpiceNumber(double value) {
    if (value == 0) return "0";
    const double magnitude = std::fabs(value);
    for (std::size_t i = 0; i < kScales.size(); ++i) {
        if (magnitude < kScales[i].factor) continue;
        std::string digits = GeneralText(value / kScales[i].factor, kDigits);
        // Rounded to nine digits, 999.9999999 k is 1 Meg: the next scale up.
        if (WholeDigits(digits) > 3) {
            if (i == 0) break;
            digits = GeneralText(value / kScales[i - 1].factor, kDigits);
            return digits + std::string(kScales[i - 1].suffix);
        }
        return digits + std::string(kScales[i].suffix);
    }
    // Below a femto or from a thousand tera: the exponent.
    return GeneralText(value, kDigits);
}
