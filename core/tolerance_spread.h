#pragma once

#include <optional>
#include <string_view>

#include "tolerance.h"

// One spread as the user writes it, for the command line's --tolerance and
// the page's tolerance panel alike: "1%" or "±20%" of the nominal value,
// "±0.5" or "±10m" in the quantity's unit, "10.8:13.2" (each end read as the
// box of the quantity's unit reads a value: prefixes and units allowed). A
// mistake is one line in words.
TSpreadOrError ReadSpread(TQuantity q, std::string_view text, double nominal);

// A plain number as the command line's ranges read it (number_scan.h), a
// leading + allowed; nothing when the text is no such number.
std::optional<double> SpreadNumber(std::string_view text);

// Takes a leading "±", "+-" or "+/-" off the text; whether there was one.
bool StripPlusMinus(std::string_view& text);
