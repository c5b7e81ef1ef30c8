#pragma once

#include <span>
#include <string_view>

// The IEC 60063 preferred-number series that resistors and inductors are made
// in. A series has the same values in every decade: E6, E12 and E24 with two
// significant digits, E96 with three.
enum class TSeries { E6, E12, E24, E96 };

std::string_view SeriesName(TSeries series);

// One decade of a series as whole numbers of its significant digits, rising:
// E24 is 10, 11, 12, ... 91; E96 is 100, 102, 105, ... 976.
std::span<const int> SeriesDigits(TSeries series);

// One value of a series: its digits times a power of ten, so that 0.27 ohm is
// 27 x 10^-2. Stepping past the end of a decade goes on into the next one.
struct TSeriesValue {
    TSeries series;
    int index;     // into SeriesDigits(series)
    int exponent;  // power of ten the digits are multiplied with

    // The double nearest to the exact value.
    double Value() const;
    TSeriesValue Next() const;
    TSeriesValue Previous() const;
};

// The largest value of the series not above x; x positive, between 1e-15 and
// 1e15, where every value of the series is one correctly rounded double.
TSeriesValue AtOrBelow(TSeries series, double x);
// The smallest value of the series not below x.
TSeriesValue AtOrAbove(TSeries series, double x);

// The range of x AtOrBelow and AtOrAbove accept.
bool InSeriesRange(double x);
