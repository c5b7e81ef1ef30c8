#include "spice_number.h"

#include <array>
#include <charconv>
#include <cmath>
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

std::string General(double value) {
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, kDigits);
    return std::string(buffer.data(), result.ptr);
}

double Read(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::string SpiceNumber(double value) {
    if (value == 0) return "0";
    const double magnitude = std::fabs(value);
    // Rounded to nine digits, 999.9999999 k is 1 Meg: the scale is chosen on
    // the rounded magnitude.
    const double rounded = Read(General(magnitude));
    for (const TScale& scale : kScales) {
        if (rounded < scale.factor) continue;
        const std::string digits = General(value / scale.factor);
        // A scaled value that still rounds to 1000 belongs to the next scale up.
        if (digits.find('e') != std::string::npos || std::fabs(Read(digits)) >= 1000) break;
        return digits + std::string(scale.suffix);
    }
    return General(value);
}
