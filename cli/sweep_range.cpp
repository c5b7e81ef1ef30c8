/*
 * Turns the text of a swept box into a grid of points and gives the value of each point by its
 * index. Parsing reads the three numbers, then tries to express them as integers over one shared
 * power of ten; when that fails, it counts the points in doubles instead. The choice is kept in
 * decimal_, which later decides the arithmetic ValueAt uses, so the counting and the placing of
 * points must change together. Text that cannot be swept ends in a TRangeError.
 */
#include "sweep_range.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "design_run.h"
#include "plain_number.h"
#include "quoted_argument.h"

namespace {

// A number in decimal: digits * 10^-decimals, when it fits exactly.
struct TDecimal {
    std::int64_t digits = 0;
    int decimals = 0;
};

constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;  // integers exact in a double
constexpr int kMaxDecimals = 15;

// The exact decimal of a number, when its digits and decimals are few
// enough to hold in a 64-bit integer.
std::optional<TDecimal> ToDecimal(const TNumberScan& number) {
    // The bound keeps the scaling loop below short; a number beyond it makes the caller fall back
    // to doubles.
    if (number.exponentTooLong || std::abs(number.exponent) > 30) return std::nullopt;
    TDecimal d;
    int significant = 0;
    for (const std::string_view digits : {number.intDigits, number.fracDigits})
        for (const char c : digits) {
            // Leading zeros are not significant: 0.05 keeps the digit 5 with two decimals. Zeros
            // after the first other digit do count towards the 15.
            if (d.digits == 0 && c == '0') continue;
            if (++significant > 15) return std::nullopt;
            d.digits = d.digits * 10 + (c - '0');
        }
    d.decimals = static_cast<int>(number.fracDigits.size()) - number.exponent;
    // An exponent larger than the number of decimals is multiplied out: 1.5e3 starts as 15 with -2
    // decimals and becomes 1500 with 0.
    for (; d.decimals < 0; ++d.decimals) {
        if (d.digits > kExactLimit / 10) return std::nullopt;
        d.digits *= 10;
    }
    if (d.decimals > kMaxDecimals) return std::nullopt;
    if (number.negative) d.digits = -d.digits;
    return d;
}

// FROM, TO or STEP: a plain number (number_scan.h), blanks around it allowed.
TPlainNumber ReadEnd(std::string_view text) {
    const TPlainNumber number = ReadPlainNumber(text);
    if (number.kind == TPlainNumber::TKind::NotANumber)
        throw TRangeError(QuotedArgument(text) + " is not a number");
    if (number.kind == TPlainNumber::TKind::OutOfRange)
        throw TRangeError(QuotedArgument(number.text) + " is beyond the range of a double");
    return number;
}

// digits scaled to `decimals` places, if it stays exact.
std::optional<std::int64_t> ScaledTo(const TDecimal& d, int decimals) {
    std::int64_t v = d.digits;
    for (int k = d.decimals; k < decimals; ++k) {
        // Tested before multiplying, so that v cannot pass 2^53 in either direction.
        if (v > kExactLimit / 10 || v < -kExactLimit / 10) return std::nullopt;
        v *= 10;
    }
    return v;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos and the length is huge; substr cuts it to what is left.
        // Empty parts are kept, so 1::2 gives three.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Takes a double, so that a count too large for an integer, even infinity, is refused before it is
// converted.
void CheckCount(double count) {
    if (count > static_cast<double>(kMaxSweepPoints))
        throw TRangeError("more than " + std::to_string(kMaxSweepPoints) + " points");
}

}  // namespace

TSweepRange TSweepRange::Parse(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) throw TRangeError("expected NAME=FROM:TO:STEP");
    const std::string_view name = text.substr(0, equals);
    const std::optional<TField> box = FieldNamed(name);
    if (!box || !IsInputBox(*box))
        throw TRangeError(QuotedArgument(name) +
                          " is no input box (u_in, u_led, i_led, u_f, Lin, r_sense)");
    const std::vector<std::string_view> parts = Split(text.substr(equals + 1), ':');
    if (parts.size() != 3) throw TRangeError("expected NAME=FROM:TO:STEP");
    const TPlainNumber ends[] = {ReadEnd(parts[0]), ReadEnd(parts[1]), ReadEnd(parts[2])};

    TSweepRange range;
    range.box_ = *box;
    range.from_ = ends[0].value;
    range.to_ = ends[1].value;
    range.step_ = ends[2].value;
    if (range.step_ == 0) throw TRangeError("STEP is 0");
    // When FROM equals TO the sign of STEP does not matter: the range is one point.
    if (range.to_ != range.from_ && (range.to_ < range.from_) != (range.step_ < 0))
        throw TRangeError("STEP leads away from TO");

    const std::optional<TDecimal> from = ToDecimal(ends[0].parts), to = ToDecimal(ends[1].parts),
                                  step = ToDecimal(ends[2].parts);
    if (from && to && step) {
        const int decimals = std::max({from->decimals, to->decimals, step->decimals});
        const auto f = ScaledTo(*from, decimals), t = ScaledTo(*to, decimals),
                   s = ScaledTo(*step, decimals);
        if (f && t && s && *s != 0) {
            // Both operands have the same sign, so truncation counts whole steps: 0:1:0.3 becomes
            // 0, 10 and 3 tenths, giving 3 intervals, 4 points and a last one at 0.9.
            const std::int64_t intervals = (*t - *f) / *s;
            CheckCount(static_cast<double>(intervals) + 1);
            const std::int64_t last = *f + intervals * *s;
            if (last > -kExactLimit && last < kExactLimit) {
                range.decimal_ = true;
                range.count_ = intervals + 1;
                range.fromUnits_ = *f;
                range.stepUnits_ = *s;
                range.scale_ = std::pow(10.0, decimals);  // exact up to 10^22
                return range;
            }
        }
    }
    // TO - FROM may exceed the largest double (-1e308 to 1e308); half of it
    // cannot.
    const double span = range.to_ - range.from_;
    const double steps = std::isfinite(span)
                             ? span / range.step_
                             : (range.to_ / 2 - range.from_ / 2) / range.step_ * 2;
    // The small addition lets a quotient such as 2.9999999999 still count 3 intervals.
    const double intervals = std::floor(steps + 1e-9);
    CheckCount(intervals + 1);
    range.count_ = static_cast<std::int64_t>(intervals) + 1;
    return range;
}

double TSweepRange::ValueAt(std::int64_t index) const {
    // Both operands are exact, so the division rounds only once: 3 / 10 gives the double nearest
    // to 0.3, which 3 * 0.1 misses. This holds for an index from 0 to Count() - 1.
    if (decimal_) return static_cast<double>(fromUnits_ + index * stepUnits_) / scale_;
    const double i = static_cast<double>(index);
    double value = from_ + i * step_;
    // With FROM -1e308, STEP 1e308 and index 2 the product overflows, yet the halves give -0.5e308
    // + 1e308, doubled to 1e308.
    if (!std::isfinite(value))  // i * STEP beyond the largest double, FROM + i * STEP not
        value = (from_ / 2 + i * (step_ / 2)) * 2;
    // The last point may lie up to 1e-9 STEP beyond TO, or round to infinity
    // there: it is TO.
    const bool beyond = step_ > 0 ? !(value <= to_) : !(value >= to_);
    if (beyond || (index == count_ - 1 && std::abs(value - to_) <= 1e-9 * std::abs(step_)))
        return to_;
    return value;
}
