#include "standard_series.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 6> kE6{10, 15, 22, 33, 47, 68};
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
// E24 is not the rounded geometric series everywhere (2.7, 3.0, 3.3 ... 8.2):
// the values are the standard's, not computed.
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 96> kE96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

constexpr std::array<double, 23> kExactPowersOfTen = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr double kSmallest = 1e-15;
constexpr double kLargest = 1e15;

}  // namespace

std::string_view SeriesName(TSeries series) {
    constexpr std::array<std::string_view, 4> kNames{"E6", "E12", "E24", "E96"};
    return kNames[static_cast<int>(series)];
}

std::span<const int> SeriesDigits(TSeries series) {
    switch (series) {
        case TSeries::E6: return kE6;
        case TSeries::E12: return kE12;
        case TSeries::E24: return kE24;
        case TSeries::E96: return kE96;
    }
    return {};
}

// Digits and power of ten are exact doubles within the accepted range, so the
// product or quotient is the one correctly rounded double of the value.
double TSeriesValue::Value() const {
    const double digits = SeriesDigits(series)[index];
    return exponent >= 0 ? digits * kExactPowersOfTen[exponent]
                         : digits / kExactPowersOfTen[-exponent];
}

TSeriesValue TSeriesValue::Next() const {
    const int count = static_cast<int>(SeriesDigits(series).size());
    return index + 1 < count ? TSeriesValue{series, index + 1, exponent}
                             : TSeriesValue{series, 0, exponent + 1};
}

TSeriesValue TSeriesValue::Previous() const {
    const int count = static_cast<int>(SeriesDigits(series).size());
    return index > 0 ? TSeriesValue{series, index - 1, exponent}
                     : TSeriesValue{series, count - 1, exponent - 1};
}

bool InSeriesRange(double x) { return x >= kSmallest && x <= kLargest; }

// log10 may be off by one near a power of ten: the walk starts a decade low
// and steps up to the exact answer.
TSeriesValue AtOrBelow(TSeries series, double x) {
    const int significant = SeriesDigits(series)[0] == 10 ? 2 : 3;
    const int decade = static_cast<int>(std::floor(std::log10(x)));
    TSeriesValue v{series, 0, decade - 1 - (significant - 1)};
    while (v.Next().Value() <= x) v = v.Next();
    return v;
}

TSeriesValue AtOrAbove(TSeries series, double x) {
    const TSeriesValue below = AtOrBelow(series, x);
    return below.Value() == x ? below : below.Next();
}
