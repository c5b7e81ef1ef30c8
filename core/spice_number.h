#pragma once

#include <string>

// A number as SPICE reads it: nine significant digits and a scale suffix
// (f p n u m k Meg G T), so 47 µH is "47u", 1 MΩ "1Meg" and 1 mA "1m". SPICE
// reads "M" as milli and knows no "µ", so neither is written. Beyond the
// suffixes' range the exponent is written ("4.24835426e-18"). The full stop
// whatever the locale; the value must be finite.
std::string SpiceNumber(double value);

// A number as printf's %g writes it with `digits` significant digits, always
// with the full stop.
std::string GeneralText(double value, int digits);
