#include "sweep_range.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "design_run.h"
#include "quoted_argument.h"

namespace {

// A number in decimal: digits * 10^-decimals, when it fits exactly.
struct TDecimal {
    std::int64_t digits = 0;
    int decimals = 0;
};

constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;  // integers exact in a double
constexpr int kMaxDecimals = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one full stop, optional exponent: the number
// forms a value of this range may take. No blanks, no letters but E/e.
bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start) return false;
    }
    return i == text.size();
}

double ToDouble(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw TRangeError(QuotedArgument(text) + " is beyond the range of a double");
    return value;
}

// The exact decimal of a number text, when its digits and decimals are few
// enough to hold in a 64-bit integer.
std::optional<TDecimal> ToDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    TDecimal d;
    int significant = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        if (d.digits == 0 && text[i] == '0') {
            if (point) ++d.decimals;
            continue;
        }
        if (++significant > 15) return std::nullopt;
        d.digits = d.digits * 10 + (text[i] - '0');
        if (point) ++d.decimals;
    }
    if (i < text.size()) {  // exponent
        int exponent = 0;
        const std::string_view digits = text.substr(i + 1);
        const char* first = digits.data() + (!digits.empty() && digits.front() == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(first, digits.data() + digits.size(), exponent);
        if (error != std::errc() || std::abs(exponent) > 30) return std::nullopt;
        d.decimals -= exponent;
    }
    for (; d.decimals < 0; ++d.decimals) {
        if (d.digits > kExactLimit / 10) return std::nullopt;
        d.digits *= 10;
    }
    if (d.decimals > kMaxDecimals) return std::nullopt;
    if (negative) d.digits = -d.digits;
    return d;
}

// digits scaled to `decimals` places, if it stays exact.
std::optional<std::int64_t> ScaledTo(const TDecimal& d, int decimals) {
    std::int64_t v = d.digits;
    for (int k = d.decimals; k < decimals; ++k) {
        if (v > kExactLimit / 10 || v < -kExactLimit / 10) return std::nullopt;
        v *= 10;
    }
    return v;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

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
    for (std::string_view part : parts)
        if (!IsNumberText(part)) throw TRangeError(QuotedArgument(part) + " is not a number");

    TSweepRange range;
    range.box_ = *box;
    range.from_ = ToDouble(parts[0]);
    range.to_ = ToDouble(parts[1]);
    range.step_ = ToDouble(parts[2]);
    if (range.step_ == 0) throw TRangeError("STEP is 0");
    if (range.to_ != range.from_ && (range.to_ < range.from_) != (range.step_ < 0))
        throw TRangeError("STEP leads away from TO");

    const std::optional<TDecimal> from = ToDecimal(parts[0]), to = ToDecimal(parts[1]),
                                  step = ToDecimal(parts[2]);
    if (from && to && step) {
        const int decimals = std::max({from->decimals, to->decimals, step->decimals});
        const auto f = ScaledTo(*from, decimals), t = ScaledTo(*to, decimals),
                   s = ScaledTo(*step, decimals);
        if (f && t && s && *s != 0) {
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
    const double intervals = std::floor(steps + 1e-9);
    CheckCount(intervals + 1);
    range.count_ = static_cast<std::int64_t>(intervals) + 1;
    return range;
}

double TSweepRange::ValueAt(std::int64_t index) const {
    if (decimal_) return static_cast<double>(fromUnits_ + index * stepUnits_) / scale_;
    const double i = static_cast<double>(index);
    double value = from_ + i * step_;
    if (!std::isfinite(value))  // i * STEP beyond the largest double, FROM + i * STEP not
        value = (from_ / 2 + i * (step_ / 2)) * 2;
    // The last point may lie up to 1e-9 STEP beyond TO, or round to infinity
    // there: it is TO.
    const bool beyond = step_ > 0 ? !(value <= to_) : !(value >= to_);
    if (beyond || (index == count_ - 1 && std::abs(value - to_) <= 1e-9 * std::abs(step_)))
        return to_;
    return value;
}
