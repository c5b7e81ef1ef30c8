#pragma once

#include <string_view>

// The two shapes a formatted finite number can take, written out by hand so
// that the fuzz targets do not judge FormatFloat by its own code.

namespace shape {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline bool HasNonZeroDigit(std::string_view text) {
    return text.find_first_of("123456789") != std::string_view::npos;
}

// A pattern text with `decimals` decimals: [-](0|[1-9] up to 18 digits)
// [separator and exactly `decimals` digits]; a minus only before a non-zero.
inline bool IsPatternText(std::string_view text, int decimals, std::string_view sep) {
    if (text.starts_with('-')) {
        if (!HasNonZeroDigit(text)) return false;
        text.remove_prefix(1);
    }
    size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == 0 || i > 18 || (i > 1 && text[0] == '0')) return false;
    text.remove_prefix(i);
    if (decimals == 0) return text.empty();
    if (!text.starts_with(sep)) return false;
    text.remove_prefix(sep.size());
    if (text.size() != static_cast<size_t>(decimals)) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

// The general form of huge magnitudes: [-]d[separator digits ending in a
// non-zero]E[-]exponent, at most 15 significant digits, no plus sign, no
// leading zero in the exponent.
inline bool IsGeneralForm(std::string_view text, std::string_view sep) {
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.empty() || text[0] < '1' || text[0] > '9') return false;
    text.remove_prefix(1);
    int significant = 1;
    if (text.starts_with(sep)) {
        text.remove_prefix(sep.size());
        size_t i = 0;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == 0 || text[i - 1] == '0') return false;
        significant += static_cast<int>(i);
        text.remove_prefix(i);
    }
    if (significant > 15 || !text.starts_with('E')) return false;
    text.remove_prefix(1);
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.empty() || text[0] == '0') return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    return true;
}

}  // namespace shape
