/*
 * Turns a value typed with an SI prefix or unit into plain decimal text in the unit its box counts
 * in. BoxText trims spaces, splits off the number with TakeNumber, reads what follows as a prefix,
 * a unit or both, and has Shifted move the decimal point. The digits stay text throughout, so no
 * binary rounding enters. Text that cannot be read ends in Refuse, which throws TValueError with
 * the forms the box takes.
 */
#include "box_value.h"

#include <array>
#include <optional>
#include <vector>

#include "quoted_argument.h"

namespace {

struct TBoxUnit {
    int exponent;  // of the box's unit: -6 for µH
    std::string_view symbol;  // the SI unit: V, A, Ohm, H
    std::vector<std::string_view> spellings;  // in lower case
    bool rForPoint;  // 0R28
    std::string_view forms;
};

// Indexed by the TField value, so the rows must keep the order of the input boxes, and a field
// beyond them must not be passed in.
const std::array<TBoxUnit, kInputBoxCount> kUnits{{
    {0, "V", {"v"}, false, "V: 12, 12V, 12000mV"},
    {0, "V", {"v"}, false, "V: 9.6, 9.6V, 9600mV"},
    {0, "V", {"v"}, false, "V: 0.6, 0.6V, 600m, 600mV"},
    {0, "A", {"a"}, false, "A: 0.7, 0.7A, 700m, 700mA"},
    {0, "Ohm", {"ohm", "r", "\u03a9", "\u2126"}, true, "Ohm: 0.28, 280m, 280mR, 0R28, 0.28R"},
    {-6, "H", {"h"}, false, "µH: 47, 47u, 47uH, 47µH, 0.047m"},
}};

struct TPrefix {
    std::string_view text;
    int exponent;
};

// Matched with case, since m and M differ by nine powers of ten. Micro has two look-alike code
// points, the micro sign and the Greek mu.
constexpr std::array<TPrefix, 8> kPrefixes{{{"p", -12}, {"n", -9}, {"u", -6},
                                            {"\u00b5", -6}, {"\u03bc", -6}, {"m", -3},
                                            {"k", 3}, {"M", 6}}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Changes ASCII letters only, so the bytes of an ohm sign pass through intact.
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

// Reads the number at the start of `text` and removes it; nothing when there is none.
std::optional<TNumber> TakeNumber(std::string_view& text) {
    TNumber n;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.sign = text[i++];
    while (i < text.size() && IsDigit(text[i])) n.whole += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) n.fraction += text[i++];
    }
    // A lone sign or point is no number, and `text` is left untouched; "5." and ".5" both pass.
    if (n.whole.empty() && n.fraction.empty()) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string digits;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) digits += text[j++];
        // At most six digits are taken, so stoi cannot overflow; a seventh stays in the text and
        // is refused later as a unit.
        const std::size_t start = j;
        while (j < text.size() && IsDigit(text[j]) && j - start < 6) digits += text[j++];
        // An e without digits is not consumed, but left for the unit check.
        if (j > start) {
            n.exponent = std::stoi(digits);
            i = j;
        }
    }
    text.remove_prefix(i);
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

bool IsUnit(const TBoxUnit& unit, std::string_view text) {
    const std::string lower = Lower(text);
    for (const std::string_view spelling : unit.spellings)
        if (lower == spelling) return true;
    return false;
}

// The number moved by `shift` powers of ten, written without exponent when
// it had none.
std::string Shifted(const TNumber& n, int shift) {
    // With an exponent only that changes: 2e3 moved by -3 becomes 2e0.
    if (n.exponent) return n.sign + (n.whole.empty() ? "0" : n.whole) +
                           (n.fraction.empty() ? "" : "." + n.fraction) + "e" +
                           std::to_string(*n.exponent + shift);
    std::string digits = n.whole + n.fraction;
    // For 0.047m in the µH box the shift is 3: digits 0047, point 1 + 3 = 4, giving 47.
    long point = static_cast<long>(n.whole.size()) + shift;  // digits before the point
    // Zeros in front make room for a point left of the digits: 5 moved by -3 becomes 005 with the
    // point at 0, so 0.005.
    if (point < 0) digits.insert(0, static_cast<std::size_t>(-point), '0'), point = 0;
    if (point > static_cast<long>(digits.size())) digits.append(point - digits.size(), '0');
    std::string whole = digits.substr(0, point), fraction = digits.substr(point);
    while (whole.size() > 1 && whole.front() == '0') whole.erase(0, 1);
    if (whole.empty()) whole = "0";
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return n.sign + whole + (fraction.empty() ? "" : "." + fraction);
}

[[noreturn]] void Refuse(TField box, std::string_view why) {
    throw TValueError(std::string(why) + "; " + std::string(Facts(box).symbol) + " takes " +
                      std::string(kUnits[static_cast<int>(box)].forms));
}

}  // namespace

std::string_view BoxValueForms(TField box) { return kUnits[static_cast<int>(box)].forms; }

std::string BoxText(TField box, std::string_view value) {
    const TBoxUnit& unit = kUnits[static_cast<int>(box)];
    std::string_view rest = value;
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    while (rest.ends_with(' ')) rest.remove_suffix(1);
    std::optional<TNumber> number = TakeNumber(rest);
    if (!number) Refuse(box, "not a number");
    if (rest.empty()) return std::string(value);  // the box's own unit, read as the window reads it
    if (rest.starts_with(",")) Refuse(box, "the decimal separator is the full stop");

    std::optional<int> prefix;
    // A prefix or R in place of the point: 4u7, 0R28.
    if (!number->exponent && number->fraction.empty() && !number->whole.empty()) {
        // Works on a copy, because in 47u no digit follows the prefix and `rest` must stay whole
        // for the ordinary prefix step.
        std::string_view after = rest;
        std::optional<int> infix = TakePrefix(after);
        if (!infix && unit.rForPoint && (after.starts_with('R') || after.starts_with('r'))) {
            after.remove_prefix(1);
            infix = 0;
        }
        if (infix && !after.empty() && IsDigit(after.front())) {
            while (!after.empty() && IsDigit(after.front())) {
                number->fraction += after.front();
                after.remove_prefix(1);
            }
            prefix = infix;
            rest = after;
            // 0R28 already names its unit.
            if (*infix == 0 && rest.empty()) return Shifted(*number, -unit.exponent);
        }
    }
    while (rest.starts_with(' ')) rest.remove_prefix(1);
    // A prefix already used as the point rules out a second one, so 4u7m is refused.
    if (!prefix && !IsUnit(unit, rest)) {
        std::string_view afterPrefix = rest;
        prefix = TakePrefix(afterPrefix);
        if (prefix) rest = afterPrefix;
    }
    if (!rest.empty() && !IsUnit(unit, rest)) {
        // A unit of another box, or something else entirely.
        for (const TBoxUnit& other : kUnits)
            if (IsUnit(other, rest)) Refuse(box, std::string(other.symbol) + " is not a unit of this box");
        Refuse(box, QuotedArgument(rest) + " is no unit prefix (p n u µ m k M) nor unit");
    }
    // A named unit without a prefix counts as the full SI unit: 0.000047H is moved by 0 + 6 to 47,
    // whereas a bare 47 is already in µH.
    return Shifted(*number, prefix.value_or(0) - unit.exponent);
}
