// Any text, read as a design field with either decimal separator: never
// crashes, agrees with the reference grammar on accept and reject and on the
// value, an accepted value is finite, a rejected text reads +0.0.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "number_text.h"
#include "reference_number.h"

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckWithSeparator(std::string_view text, const char* sep) {
    const TDecimalSeparator separator(sep);
    const std::optional<double> parsed = StrToFloat(text, separator);
    const std::optional<double> expected = ReferenceNumber(text, sep);
    FuzzCheck(parsed.has_value() == expected.has_value(),
              parsed ? "StrToFloat accepts only what the grammar accepts"
                     : "StrToFloat accepts everything the grammar accepts",
              text);
    const double field = TextToField(text, separator);
    if (parsed) {
        FuzzCheck(std::isfinite(*parsed), "an accepted text's value is finite", text);
        FuzzCheck(SameBits(*parsed, *expected), "the value is the nearest double", text);
        FuzzCheck(SameBits(field, *parsed), "the field takes the parsed value", text);
    } else {
        FuzzCheck(SameBits(field, 0.0), "a rejected text reads +0.0", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckWithSeparator(text, ".");
    CheckWithSeparator(text, ",");
    return 0;
}
