/*
 * Reads one typed spread by its form, tried in this order: a colon means a range, a trailing % a
 * share of the nominal value, a leading plus-minus sign a deviation. The ends of a range and a
 * deviation go through the box reader, a percentage straight to the plain number reader. The first
 * part that cannot be read ends the reading with its error.
 */
#include "tolerance_spread.h"

#include <string>

#include "box_value.h"
#include "plain_number.h"
#include "quoted_argument.h"

namespace {

constexpr std::string_view kExpected = "expected ±x%, ±x or MIN:MAX";

// A value of a quantity in its unit: a chip constant reads as the box of its
// unit does (u_f for volts, r_sense for ohms).
std::optional<double> QuantityValue(TQuantity q, std::string_view text, std::string& error) {
    // Whatever is neither a box nor in volts is read as ohms, so a constant in another unit needs
    // its own case here.
    const TField box = IsBox(q) ? BoxOf(q) : Facts(q).unit == "V" ? TField::u_f : TField::r_sense;
    const TBoxValue read = ReadBoxValue(box, text);
    if (!read.Read()) {
        error = QuotedArgument(text) + ": " + read.problem;
        return std::nullopt;
    }
    const std::optional<double> value = SpreadNumber(read.text);
    if (!value) error = QuotedArgument(text) + " is not a number";
    return value;
}

}  // namespace

std::optional<double> SpreadNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const TPlainNumber number = ReadPlainNumber(text);
    if (number.kind != TPlainNumber::TKind::Number) return std::nullopt;
    return number.value;
}

bool StripPlusMinus(std::string_view& text) {
    // No sign is the start of another, so their order is free; a lone "+" is left in place.
    for (std::string_view sign : {"±", "+-", "+/-"})
        if (text.starts_with(sign)) {
            text.remove_prefix(sign.size());
            return true;
        }
    return false;
}

TSpreadOrError ReadSpread(TQuantity q, std::string_view text, double nominal) {
    std::string error;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        const std::optional<double> low = QuantityValue(q, text.substr(0, colon), error);
        if (!low) return {std::nullopt, error};
        const std::optional<double> high = QuantityValue(q, text.substr(colon + 1), error);
        if (!high) return {std::nullopt, error};
        return SpreadByRange(nominal, *low, *high);
    }
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        // The sign is optional here: "±20%" and "20%" both give 20.
        StripPlusMinus(text);
        const std::optional<double> percent = SpreadNumber(text);
        if (!percent) return {std::nullopt, std::string(kExpected)};
        return SpreadByPercent(nominal, *percent);
    }
    // Here the sign is required, so a bare "0.5" ends in the expected-form error.
    if (StripPlusMinus(text)) {
        const std::optional<double> deviation = QuantityValue(q, text, error);
        if (!deviation) return {std::nullopt, error};
        return SpreadByDeviation(nominal, *deviation);
    }
    return {std::nullopt, std::string(kExpected)};
}
