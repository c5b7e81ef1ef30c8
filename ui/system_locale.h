#pragma once

// The window's link to the user's regional settings: the decimal separator
// that the number texts use comes from Qt's system locale, which follows
// LC_ALL, LC_NUMERIC and LANG on Linux and the regional settings on Windows
// and macOS.

// Reads the decimal separator of the system locale again and makes it the
// process-wide one: the locale's decimal point when it is one character,
// else the full stop.
void ReadDecimalSeparatorFromLocale();
