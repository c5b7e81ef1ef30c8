// Any double, formatted with each of the four patterns: the text has the
// pattern's shape (the general E form from 10^18 on, INF/-INF/NAN for those),
// reads back within half a unit of its last decimal, and a pattern text of at
// most 15 significant digits comes back unchanged when parsed and formatted
// again (a double holds about 16 digits, so longer texts cannot).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_check.h"
#include "number_text.h"
#include "support/text_shape.h"

namespace {

// Digits from the first non-zero one to the end of the text.
int SignificantDigits(const std::string& text) {
    const size_t first = text.find_first_of("123456789");
    if (first == std::string::npos) return 0;
    int count = 0;
    for (size_t i = first; i < text.size(); ++i) count += shape::IsDigit(text[i]);
    return count;
}

void CheckPattern(double value, TPattern pattern, TDecimalSeparator separator) {
    const std::string text = FormatFloat(pattern, value, separator);
    const std::string sep(separator.Text());
    if (std::isnan(value)) return FuzzCheck(text == "NAN", "NAN shows as NAN", text);
    if (std::isinf(value))
        return FuzzCheck(text == (value < 0 ? "-INF" : "INF"), "infinity shows as INF", text);

    const int decimals = Decimals(pattern);
    const bool huge = std::fabs(value) >= 1e18;
    FuzzCheck(huge ? shape::IsGeneralForm(text, sep) : shape::IsPatternText(text, decimals, sep),
              huge ? "from 10^18 on the general form" : "below 10^18 the pattern's shape", text);
    FuzzCheck(text.starts_with('-') == (value < 0 && shape::HasNonZeroDigit(text)),
              "a minus exactly on negative values that do not show as zero", text);

    // The text stands for the value: within half a unit of the last decimal
    // (15 significant digits in the general form), plus the rounding of the
    // 18-digit expansion and of parsing.
    const std::optional<double> back = StrToFloat(text, separator);
    if (!back) {
        FuzzCheck(huge && std::fabs(value) > 1.797693134862315e308,
                  "only the largest doubles round past the double range", text);
        return;
    }
    const double tolerance = huge ? 6e-15 * std::fabs(value)
                                  : 0.5 * std::pow(10.0, -decimals) + 2e-16 * (std::fabs(value) + 1);
    FuzzCheck(std::fabs(*back - value) <= tolerance, "the text reads back near the value", text);

    if (!huge && SignificantDigits(text) <= 15)
        FuzzCheck(FormatFloat(pattern, *back, separator) == text, "a short pattern text survives a round trip",
                  text);
}

}  // namespace

// Input: eight bytes of a double, then one byte whose lowest bit picks the
// comma as separator.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const TDecimalSeparator separator(size > sizeof value && (data[sizeof value] & 1) ? "," : ".");
    for (TPattern pattern : {TPattern::p0, TPattern::p0_0, TPattern::p0_00, TPattern::p0_000})
        CheckPattern(value, pattern, separator);
    return 0;
}
