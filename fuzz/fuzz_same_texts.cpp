// The number texts against their previous, plain implementation: for any
// double, every pattern and every separator give the same text as before,
// and any text reads as the same double (or as nothing) as before.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number_text.h"
#include "previous_number_text.h"

namespace {

constexpr const char* kSeparators[] = {".", ",", "\u066B"};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckFormat(double value) {
    for (const char* separator : kSeparators) {
        for (TPattern pattern : {TPattern::p0, TPattern::p0_0, TPattern::p0_00, TPattern::p0_000}) {
            const std::string text = FormatFloat(pattern, value, TDecimalSeparator(separator));
            const std::string before = previous::FormatFloat(pattern, value, separator);
            if (text == before) continue;
            char detail[160];
            std::snprintf(detail, sizeof detail, "%.17g (%a) with %d decimals: \"%s\", before \"%s\"",
                          value, value, Decimals(pattern), text.c_str(), before.c_str());
            FuzzFailure("FormatFloat writes the same text as before", detail);
        }
    }
}

void CheckParse(std::string_view text) {
    for (const char* separator : kSeparators) {
        const std::optional<double> value = StrToFloat(text, TDecimalSeparator(separator));
        const std::optional<double> before = previous::StrToFloat(text, separator);
        FuzzCheck(value.has_value() == before.has_value() && (!value || SameBits(*value, *before)),
                  "StrToFloat reads the same value as before", text);
    }
}

// A double near a decimal number: up to 18 digits over a power of ten, its
// last digit made a 5 on request (a tie at some pattern's last decimal), then
// moved by a few units in the last place. Doubles from raw bytes seldom land
// where the roundings decide.
double NearDecimal(uint64_t digits, uint8_t scale, uint8_t shape) {
    digits %= 1'000'000'000'000'000'000ULL;
    if (shape & 0x10) digits = digits - digits % 10 + 5;
    double value = static_cast<double>(digits) / std::pow(10.0, scale % 24);
    for (int steps = (shape & 0x0F) - 8; steps != 0; steps += steps < 0 ? 1 : -1)
        value = std::nextafter(value, steps < 0 ? 0.0 : INFINITY);
    return shape & 0x20 ? -value : value;
}

}  // namespace

// Input: any text to parse; its first eight bytes are also a double to
// format, and with the next two bytes they also pick a double near a decimal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckParse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value;
        uint64_t bits;
        std::memcpy(&value, data, sizeof value);
        std::memcpy(&bits, data, sizeof bits);
        CheckFormat(value);
        if (size >= sizeof(double) + 2) CheckFormat(NearDecimal(bits, data[8], data[9]));
    }
    return 0;
}
