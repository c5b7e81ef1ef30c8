#include "number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "number_scan.h"

namespace {

constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
    std::array<uint64_t, 20> powers{};
    uint64_t power = 1;
    for (uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The largest number each power of ten can be multiplied by in 64 bits.
constexpr std::array<uint64_t, 20> kLargestFactors = [] {
    std::array<uint64_t, 20> factors{};
    for (size_t i = 0; i < factors.size(); ++i) factors[i] = UINT64_MAX / kPowersOfTen[i];
    return factors;
}();

// One UTF-8 character at most.
constexpr size_t kLongestSeparator = 4;
// A unit written after a number in the same string; a longer one is appended.
constexpr size_t kLongestUnit = 8;

// The library's exact conversions between doubles and decimal texts. Where
// its <charconv> has no floating-point conversions (the C++ library of the
// WebAssembly toolchain), the C library's do the same in the "C" locale that
// such a process never leaves.
#if defined(__cpp_lib_to_chars)
const char* ScientificDigits(char* buf, size_t size, double magnitude) {
    return std::to_chars(buf, buf + size, magnitude, std::chars_format::scientific, 17).ptr;
}

// False when the value lies beyond the range of a double or too close to zero.
bool ReadCanonical(const std::string& text, double& value) {
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), last, value);
    return ec == std::errc() && ptr == last;
}
#else
const char* ScientificDigits(char* buf, size_t size, double magnitude) {
    return buf + std::snprintf(buf, size, "%.17e", magnitude);
}

bool ReadCanonical(const std::string& text, double& value) {
    value = std::strtod(text.c_str(), nullptr);
    return !std::isinf(value) && value != 0;  // the text has a non-zero digit
}
#endif

// A text written from its last character back to its first and turned into
// a string once; the longest is a minus, 18 digits, a separator and three
// decimals, then a space and a unit.
class TTextFromRight {
public:
    // The unit (at most kLongestUnit bytes), if any, ends the text after a space.
    TTextFromRight(TDecimalSeparator separator, std::string_view unit) : separator_(separator) {
        if (unit.empty()) return;
        PutReversed(unit);
        Put(' ');
    }

    void Put(char c) { *--first_ = c; }

    void PutReversed(std::string_view chars) {
        for (size_t i = chars.size(); i-- > 0;) Put(chars[i]);
    }

    void PutSeparator() { PutReversed(separator_.Text()); }

    // The last `count` digits of value (with leading zeros); returns the
    // digits before them.
    uint64_t PutDigits(uint64_t value, int count) {
        for (; count > 0; --count) {
            Put(static_cast<char>('0' + value % 10));
            value /= 10;
        }
        return value;
    }

    // All digits of value, at least one. The last eight of a long value go
    // separately so that the processor works on both halves side by side.
    void PutNumber(uint64_t value) {
        if (value >= kPowersOfTen[8]) {
            PutDigits(value % kPowersOfTen[8], 8);
            value /= kPowersOfTen[8];
        }
        do {
            Put(static_cast<char>('0' + value % 10));
            value /= 10;
        } while (value != 0);
    }

    std::string Text() const {
        return std::string(first_, static_cast<size_t>(chars_ + sizeof chars_ - first_));
    }

private:
    TDecimalSeparator separator_;
    char chars_[1 + 18 + kLongestSeparator + 3 + 1 + kLongestUnit];
    char* first_ = chars_ + sizeof chars_;
};

// The text of digits x 10^zeros / 10^decimals with `decimals` decimals
// (zeros <= decimals).
std::string PatternText(TTextFromRight& text, bool negative, uint64_t digits, int zeros,
                        int decimals) {
    for (int i = 0; i < zeros; ++i) text.Put('0');
    if (decimals > 0) {
        digits = text.PutDigits(digits, decimals - zeros);
        text.PutSeparator();
    }
    text.PutNumber(digits);
    if (negative) text.Put('-');
    return text.Text();
}

int DigitCount(uint64_t value) {  // value > 0
    const int guess = (std::bit_width(value) * 1233) >> 12;  // 1233 / 4096 ~ log10(2)
    return guess + (value >= kPowersOfTen[guess]);
}

// A magnitude of 10^14 and above as 0.D1 D2 ... D18 x 10^E: its 18-digit
// expansion, correctly rounded from the exact value of the double, with the
// digits as one integer of exactly 18 digits.
struct TExpansion {
    uint64_t digits = 0;
    int E = 0;
};

// The value of eight decimal digits, all eight at once in one 64-bit word:
// pairs, then quadruples, then the whole.
uint64_t EightDigits(const char* chars) {
    uint64_t word;
    std::memcpy(&word, chars, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    word -= 0x3030303030303030;
    word = word * 10 + (word >> 8);
    return (((word & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
            (((word >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >> 32;
}

TExpansion Expand18(double magnitude) {
    char buf[32];
    // d.ddddddddddddddddde+XXX: one digit, point, 17 digits, exponent.
    const char* const end = ScientificDigits(buf, sizeof buf, magnitude);
    buf[1] = buf[0];  // the 18 digits side by side from buf + 1
    TExpansion x;
    x.digits = static_cast<uint64_t>((buf[1] - '0') * 10 + (buf[2] - '0')) * kPowersOfTen[16] +
               EightDigits(buf + 3) * kPowersOfTen[8] + EightDigits(buf + 11);
    int exponent = 0;
    for (const char* p = buf + 21; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    x.E = exponent + 1;  // the magnitude is at least 1: no minus sign
    return x;
}

// The first `kept` (1 to 17) of the 18 digits, rounded half away from zero on
// the next one; may carry into one more digit.
uint64_t KeepDigits(uint64_t digits, int kept) {
    const uint64_t withNext = digits / kPowersOfTen[17 - kept];
    return withNext / 10 + (withNext % 10 >= 5);
}

// General form for magnitudes of 10^18 and above: 15 significant digits,
// trailing zeros dropped.
std::string GeneralForm(TTextFromRight& text, TExpansion x, bool negative) {
    uint64_t kept = KeepDigits(x.digits, 15);
    int exponent = x.E - 1;
    if (kept == kPowersOfTen[15]) {
        kept /= 10;
        ++exponent;
    }
    // At most 14 trailing zeros: dropped in steps of 8, 4, 2 and 1.
    for (const int step : {8, 4, 2, 1})
        if (kept % kPowersOfTen[step] == 0) kept /= kPowersOfTen[step];
    text.PutNumber(static_cast<uint64_t>(exponent));
    text.Put('E');
    const int count = DigitCount(kept);
    if (count > 1) {
        kept = text.PutDigits(kept, count - 1);
        text.PutSeparator();
    }
    text.Put(static_cast<char>('0' + kept));
    if (negative) text.Put('-');
    return text.Text();
}

// Magnitudes of 10^14 and above (finite) through their 18-digit expansion.
std::string FormatExpanded(TTextFromRight& text, int decimals, double value) {
    const TExpansion x = Expand18(std::fabs(value));
    const bool negative = std::signbit(value);
    if (x.E > 18) return GeneralForm(text, x, negative);

    const int kept = x.E + decimals;
    if (kept < 18) return PatternText(text, negative, KeepDigits(x.digits, kept), 0, decimals);
    return PatternText(text, negative, x.digits, kept - 18, decimals);  // zeros after all 18 digits
}

// Below this magnitude a text has at most 17 digits up to its last decimal.
constexpr double kScaledLimit = 1e14;

// magnitude x 10^decimals rounded to an integer the way the 18-digit
// expansion and then half away from zero round it, for magnitudes below
// kScaledLimit. Their scaled value splits exactly into an integer part and a
// binary fraction of fewer than 64 bits. Rounding first to 18 digits lowers
// the threshold for rounding up from one half by half a unit of the 18th
// digit. Landing exactly on the lowered threshold would take 19 significant
// digits ending in 45 or 95; no double below 10^14 has those (with two or
// more binary places its expansion ends in 25 or 75, and a half has at most
// 15 digits), so no tie of the 18-digit rounding decides here.
uint64_t RoundScaled(double magnitude, int decimals) {
    uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biasedExponent = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    if (biasedExponent != 0) mantissa |= uint64_t{1} << 52;
    // magnitude = mantissa / 2^shift, and shift >= 6 below 10^14.
    const int shift = biasedExponent != 0 ? 1075 - biasedExponent : 1074;
    // From here on the scaled value stays below 2^63 / 2^64, under 0.49.
    if (shift >= 64) return 0;

    const uint64_t scaled = mantissa * kPowersOfTen[decimals];
    const uint64_t whole = scaled >> shift;
    const uint64_t fraction = scaled & ((uint64_t{1} << shift) - 1);
    // Digits up to the last decimal; below 1 only 0.1 and up can round up,
    // and those have their first significant digit right after the point.
    const int kept = whole != 0 ? DigitCount(whole) : 0;
    // Units of the 18th digit in one unit of the last decimal.
    const uint64_t units = kPowersOfTen[18 - kept];
    // Up when fraction / 2^shift >= (1 - 1 / units) / 2, that is when
    // units x (2^shift - 2 x fraction) <= 2^shift: 64-bit arithmetic, which
    // WebAssembly does in single instructions where 128 bits take calls.
    const uint64_t one = uint64_t{1} << shift;
    const uint64_t twiceFraction = 2 * fraction;
    if (twiceFraction >= one) return whole + 1;
    const uint64_t below = one - twiceFraction;
    return whole + (below <= kLargestFactors[18 - kept] && below * units <= one);
}

// Power of ten of the first significant digit of digits.fraction x 10^exponent.
long DecimalExponent(std::string_view intDigits, std::string_view fracDigits, int exponent) {
    const size_t inInt = intDigits.find_first_not_of('0');
    if (inInt != std::string_view::npos)
        return static_cast<long>(intDigits.size() - inInt) - 1 + exponent;
    const size_t inFrac = fracDigits.find_first_not_of('0');
    if (inFrac != std::string_view::npos) return -static_cast<long>(inFrac) - 1 + exponent;
    return 0;
}

// The correctly rounded value of checked number parts, through the library's
// conversion in the form it reads: [-]digits[.digits]e[-]digits.
std::optional<double> ConvertParts(bool negative, std::string_view intDigits,
                                   std::string_view fracDigits, int exponent) {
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
    if (!ReadCanonical(canonical, value)) {
        // Beyond the range of a double is not a number; too small for it is
        // the nearest double, a zero of the text's sign.
        if (DecimalExponent(intDigits, fracDigits, exponent) > 0) return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    return value;
}

// A text with its unit appended after a space, where the number's own
// buffer did not take it.
std::string WithUnit(std::string text, std::string_view unit) {
    if (!unit.empty()) text.append(" ").append(unit);
    return text;
}

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string FormatFloat(TPattern pattern, double value, TDecimalSeparator separator,
                        std::string_view unit) {
    if (std::isnan(value)) return WithUnit("NAN", unit);
    if (std::isinf(value)) return WithUnit(value < 0 ? "-INF" : "INF", unit);
    if (unit.size() > kLongestUnit) return WithUnit(FormatFloat(pattern, value, separator), unit);

    TTextFromRight text(separator, unit);
    const int decimals = Decimals(pattern);
    const double magnitude = std::fabs(value);
    if (!(magnitude < kScaledLimit)) return FormatExpanded(text, decimals, value);

    const uint64_t rounded = RoundScaled(magnitude, decimals);
    return PatternText(text, std::signbit(value) && rounded != 0, rounded, 0, decimals);
}

std::optional<double> StrToFloat(std::string_view text, TDecimalSeparator separator) {
    // The window's rule around the number: blanks (spaces only) before and
    // after it, nothing else; an E without digits is an exponent of 0.
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    const TNumberScan s = ScanNumber(text, i, separator.Text());
    if (!s.Found() || s.exponentTooLong) return std::nullopt;
    i = s.end;
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return std::nullopt;

    // An integer of at most 53 bits times or over an exact power of ten is
    // one correctly rounded operation on two exact doubles.
    const bool negative = s.negative;
    if (s.mantissa == 0) return negative ? -0.0 : 0.0;
    const long power = static_cast<long>(s.exponent) - static_cast<long>(s.fracDigits.size());
    if (s.significant <= 19 && s.mantissa <= (uint64_t{1} << 53) && power >= -22 && power <= 22) {
        const double whole = static_cast<double>(s.mantissa);
        const double magnitude = power >= 0 ? whole * kExactPowersOfTen[power]
                                            : whole / kExactPowersOfTen[-power];
        return negative ? -magnitude : magnitude;
    }
    return ConvertParts(negative, s.intDigits, s.fracDigits, s.exponent);
}

double TextToField(std::string_view text, TDecimalSeparator separator) {
    return StrToFloat(text, separator).value_or(0.0);
}

TDecimalSeparator::TDecimalSeparator(std::string_view separator) {
    if (separator.size() > kLongestSeparator) return;
    separator.copy(bytes_, separator.size());
    size_ = static_cast<unsigned char>(separator.size());
}

TDecimalSeparator SeparatorFromLocalePoint(std::string_view localePoint) {
    if (localePoint.empty()) return {};
    const unsigned char lead = static_cast<unsigned char>(localePoint[0]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                        : (lead >> 3) == 0x1E ? 4 : 0;
    if (length != localePoint.size()) return {};
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(localePoint[i]) >> 6) != 0x2) return {};
    return TDecimalSeparator(localePoint);
}
