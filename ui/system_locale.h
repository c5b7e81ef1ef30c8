#pragma once

#include "number_text.h"

// The window's link to the user's regional settings: the decimal separator
// that the number texts use comes from Qt's system locale, which follows
// LC_ALL, LC_NUMERIC and LANG on Linux and the regional settings on Windows
// and macOS.

// The decimal separator of the system locale as it is now: the locale's
// decimal point when it is one character, else the full stop.
TDecimalSeparator SystemDecimalSeparator();
