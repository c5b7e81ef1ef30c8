#include "box_value.h"

#include <array>
#include <cstdlib>
#include <optional>

#include "number_scan.h"
#include "number_text.h"
#include "quoted_argument.h"

namespace {

struct TBoxUnit {
    int exponent;  // of the box's unit: -6 for µH
    std::string_view symbol;  // the SI unit: V, A, Ohm, H
    std::vector<std::string_view> spellings;  // in lower case
    bool rForPoint;  // 0R28
    std::string_view forms;
};

const std::array<TBoxUnit, kInputBoxCount> kUnits{{
    {0, "V", {"v", "volt", "volts"}, false, "V: 12, 12V, 12000mV"},
    {0, "V", {"v", "volt", "volts"}, false, "V: 9.6, 9.6V, 9600mV"},
    {0, "V", {"v", "volt", "volts"}, false, "V: 0.6, 0.6V, 600m, 600mV"},
    {0, "A", {"a", "amp", "amps", "ampere", "amperes"}, false, "A: 0.7, 0.7A, 700m, 700mA"},
    {0, "Ohm", {"ohm", "ohms", "r", "\u03a9", "\u2126"}, true, "Ohm: 0.28, 280m, 280mR, 0R28, R28"},
    {-6, "H", {"h", "henry", "henries", "henrys"}, false, "µH: 47, 47u, 47uH, 47µH, 0.047m"},
}};

struct TPrefix {
    std::string_view text;
    int exponent;
};

// N, U and K as parts lists write them: no other SI prefix is written so.
// m and M stay apart.
constexpr std::array<TPrefix, 11> kPrefixes{{{"p", -12}, {"n", -9}, {"N", -9}, {"u", -6},
                                             {"U", -6}, {"\u00b5", -6}, {"\u03bc", -6},
                                             {"m", -3}, {"k", 3}, {"K", 3}, {"M", 6}}};

constexpr int kMega = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// A number as written: sign, digits with an optional point, an optional exponent.
struct TNumber {
    std::string sign, whole, fraction;
    std::optional<int> exponent;
};

TNumber FromScan(const TNumberScan& s) {
    TNumber n;
    if (s.negative) n.sign = "-";
    n.whole = s.intDigits;
    n.fraction = s.fracDigits;
    if (s.hasExponent) n.exponent = s.exponent;
    return n;
}

std::optional<int> TakePrefix(std::string_view& text) {
    for (const TPrefix& prefix : kPrefixes)
        if (text.starts_with(prefix.text)) {
            text.remove_prefix(prefix.text.size());
            return prefix.exponent;
        }
    return std::nullopt;
}

// A letter that stands for the point (R, or a prefix) followed by a digit:
// 4R7, 4u7, R28. Takes the letter and the digits after it into `fraction`.
std::optional<int> TakePointLetter(const TBoxUnit& unit, std::string_view& text, std::string& fraction) {
    std::string_view after = text;
    std::optional<int> letter = TakePrefix(after);
    if (!letter && unit.rForPoint && (after.starts_with('R') || after.starts_with('r'))) {
        after.remove_prefix(1);
        letter = 0;
    }
    if (!letter || after.empty() || !IsDigit(after.front())) return std::nullopt;
    while (!after.empty() && IsDigit(after.front())) {
        fraction += after.front();
        after.remove_prefix(1);
    }
    text = after;
    return letter;
}

bool IsUnit(const TBoxUnit& unit, std::string_view text) {
    const std::string lower = Lower(text);
    for (const std::string_view spelling : unit.spellings)
        if (lower == spelling) return true;
    return false;
}

// The number moved by `shift` powers of ten, written without exponent when
// it had none.
std::string Shifted(const TNumber& n, int shift) {
    if (n.exponent) return n.sign + (n.whole.empty() ? "0" : n.whole) +
                           (n.fraction.empty() ? "" : "." + n.fraction) + "e" +
                           std::to_string(*n.exponent + shift);
    std::string digits = n.whole + n.fraction;
    long point = static_cast<long>(n.whole.size()) + shift;  // digits before the point
    if (point < 0) digits.insert(0, static_cast<std::size_t>(-point), '0'), point = 0;
    if (point > static_cast<long>(digits.size())) digits.append(point - digits.size(), '0');
    std::string whole = digits.substr(0, point), fraction = digits.substr(point);
    while (whole.size() > 1 && whole.front() == '0') whole.erase(0, 1);
    if (whole.empty()) whole = "0";
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return n.sign + whole + (fraction.empty() ? "" : "." + fraction);
}

// As a person writes the number: without an exponent where it is short.
std::string Written(const TNumber& n, int shift) {
    if (!n.exponent || std::abs(*n.exponent + shift) > 12) return Shifted(n, shift);
    TNumber plain = n;
    plain.exponent.reset();
    return Shifted(plain, *n.exponent + shift);
}

TBoxValue Refused(TField box, std::string_view why) {
    TBoxValue v;
    v.problem = std::string(why) + "; " + std::string(Facts(box).symbol) + " takes " +
                std::string(kUnits[static_cast<int>(box)].forms);
    return v;
}

const std::string_view kOutOfRange = "a number beyond the range of a double";

// A bare number in the unit without prefix, or 1000 times too small for
// the box: the box's value 1000 or 1000000 times larger.
std::vector<TLikelyMeaning> BareMeanings(TField box, const TNumber& n) {
    std::vector<TLikelyMeaning> likely;
    const std::string why = "a bare number is in " + std::string(Facts(box).unit);
    for (const int shift : {3, 6}) {
        likely.push_back({Shifted(n, shift), Written(n, shift) + " " + std::string(Facts(box).unit), why});
    }
    return likely;
}

// M (mega) where m (milli) was likely meant: 350MA for 350 mA.
std::vector<TLikelyMeaning> MegaMeaning(const TBoxUnit& unit, const TNumber& n) {
    const std::string written = Written(n, 0);
    return {{Shifted(n, -3 - unit.exponent), written + " m" + std::string(unit.symbol),
             "M is mega: " + written + " M" + std::string(unit.symbol)}};
}

}  // namespace

std::string_view BoxValueForms(TField box) { return kUnits[static_cast<int>(box)].forms; }

TBoxValue ReadBoxValue(TField box, std::string_view value) {
    const TBoxUnit& unit = kUnits[static_cast<int>(box)];
    std::string_view rest = WithoutBlanks(value);
    const TNumberScan scan = ScanNumber(rest, 0, ".");
    TNumber number = FromScan(scan);
    if (StrToFloat(value)) {
        // A bare number, in the box's unit, read as the window reads it.
        TBoxValue v;
        v.text = value;
        v.likely = BareMeanings(box, number);
        return v;
    }
    std::optional<int> prefix;
    bool pointLetter = false;
    if (!scan.Found()) {
        // R28, u47: the point letter first.
        std::string_view afterSign = rest.substr(scan.hasSign ? 1 : 0);
        const std::optional<int> letter = TakePointLetter(unit, afterSign, number.fraction);
        if (!letter) return Refused(box, "not a number");
        number.whole = "0";
        prefix = letter;
        pointLetter = true;
        rest = afterSign;
    } else {
        if (scan.exponentTooLong) return Refused(box, kOutOfRange);
        if (!scan.HasDigits() || (scan.hasExponent && scan.exponentDigits == 0))
            return Refused(box, "not a number");
        rest.remove_prefix(scan.end);
        if (rest.empty()) return Refused(box, kOutOfRange);  // all a number, but not one the box reads
        if (rest.starts_with(",")) return Refused(box, "the decimal separator is the full stop");
        // A prefix or R in place of the point: 4u7, 0R28.
        if (!scan.hasExponent && !scan.hasSeparator) {
            prefix = TakePointLetter(unit, rest, number.fraction);
            pointLetter = prefix.has_value();
        }
    }
    if (pointLetter && *prefix == 0) {
        // R stands for the point and names the unit: nothing may follow.
        if (!rest.empty())
            return Refused(box, QuotedArgument(rest) + " after the R, which names the unit already");
    } else {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!prefix && !IsUnit(unit, rest)) {
            std::string_view afterPrefix = rest;
            prefix = TakePrefix(afterPrefix);
            if (prefix) rest = afterPrefix;
        }
        if (!rest.empty() && !IsUnit(unit, rest)) {
            // A unit of another box, or something else entirely.
            for (const TBoxUnit& other : kUnits)
                if (IsUnit(other, rest)) return Refused(box, std::string(other.symbol) + " is not a unit of this box");
            return Refused(box, QuotedArgument(rest) + " is no unit prefix (p n u µ m k M) nor unit");
        }
    }
    TBoxValue v;
    v.text = Shifted(number, prefix.value_or(0) - unit.exponent);
    if (!StrToFloat(v.text)) return Refused(box, kOutOfRange);
    if (prefix == kMega && !pointLetter) v.likely = MegaMeaning(unit, number);
    return v;
}
