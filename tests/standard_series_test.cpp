#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "standard_series.h"

namespace {

TEST(StandardSeries, CountPerDecadeRisingWithinOneDecade) {
    const std::vector<std::pair<TSeries, std::size_t>> counts{
        {TSeries::E6, 6}, {TSeries::E12, 12}, {TSeries::E24, 24}, {TSeries::E96, 96}};
    for (const auto& [series, count] : counts) {
        const auto digits = SeriesDigits(series);
        EXPECT_EQ(count, digits.size()) << SeriesName(series);
        EXPECT_TRUE(std::is_sorted(digits.begin(), digits.end())) << SeriesName(series);
        EXPECT_EQ(std::adjacent_find(digits.begin(), digits.end()), digits.end()) << SeriesName(series);
        const int decade = count == 96 ? 100 : 10;
        EXPECT_EQ(decade, digits.front());
        EXPECT_LT(digits.back(), 10 * decade);
    }
}

bool Holds(TSeries series, int digits) {
    const auto all = SeriesDigits(series);
    return std::find(all.begin(), all.end(), digits) != all.end();
}

// E24 2.7 to 4.7 and 8.2 are not the rounded powers of the 24th root of
// ten: a computed table would get them wrong.
TEST(StandardSeries, KnownMembers) {
    for (int d : {27, 30, 33, 36, 39, 43, 47, 82, 91}) EXPECT_TRUE(Holds(TSeries::E24, d)) << d;
    for (int d : {280, 287, 100, 102, 196, 909, 976}) EXPECT_TRUE(Holds(TSeries::E96, d)) << d;
    for (int d : {39, 47, 56, 82}) EXPECT_TRUE(Holds(TSeries::E12, d)) << d;
    for (int d : {47, 68, 33, 22}) EXPECT_TRUE(Holds(TSeries::E6, d)) << d;
    EXPECT_FALSE(Holds(TSeries::E24, 29));
    EXPECT_FALSE(Holds(TSeries::E96, 283));
    EXPECT_FALSE(Holds(TSeries::E12, 68 + 1));
    EXPECT_FALSE(Holds(TSeries::E6, 39));
    // Each series of two digits holds the one before it.
    for (int d : SeriesDigits(TSeries::E6)) EXPECT_TRUE(Holds(TSeries::E12, d)) << d;
    for (int d : SeriesDigits(TSeries::E12)) EXPECT_TRUE(Holds(TSeries::E24, d)) << d;
}

struct TNearest {
    TSeries series;
    double x, below, above;
};

// From milliohms to kilo-microhenries, at and across decade edges; each
// expected value is the double of its decimal literal.
TEST(StandardSeries, NearestBelowAndAboveAcrossDecades) {
    const std::vector<TNearest> cases{
        {TSeries::E24, 0.0028, 0.0027, 0.003},   // milliohms
        {TSeries::E96, 0.00282, 0.0028, 0.00287},
        {TSeries::E24, 0.282, 0.27, 0.3},        // R_sense_calc of the default design
        {TSeries::E96, 0.282, 0.28, 0.287},
        {TSeries::E96, 0.1975, 0.196, 0.2},      // 1 A
        {TSeries::E96, 197.5, 196, 200},         // 1 mA
        {TSeries::E24, 0.95, 0.91, 1.0},         // across a decade edge
        {TSeries::E24, 9.5, 9.1, 10},
        {TSeries::E12, 4.7, 4.7, 4.7},           // a member itself
        {TSeries::E96, 1.0, 1.0, 1.0},
        {TSeries::E6, 1000, 1000, 1000},         // exact powers of ten
        {TSeries::E12, 0.001, 0.001, 0.001},
        {TSeries::E6, 23.7, 22, 33},             // microhenries
        {TSeries::E12, 13.5, 12, 15},
        {TSeries::E6, 5000, 4700, 6800},         // kilo-microhenries
        {TSeries::E12, 99999, 82000, 100000},
        {TSeries::E12, 0.15, 0.15, 0.15},
    };
    for (const TNearest& c : cases) {
        EXPECT_EQ(c.below, AtOrBelow(c.series, c.x).Value()) << SeriesName(c.series) << " " << c.x;
        EXPECT_EQ(c.above, AtOrAbove(c.series, c.x).Value()) << SeriesName(c.series) << " " << c.x;
    }
}

TEST(StandardSeries, StepsGoOnIntoTheNextDecade) {
    const TSeriesValue top = AtOrBelow(TSeries::E24, 9.1);
    EXPECT_EQ(10, top.Next().Value());
    EXPECT_EQ(9.1, top.Next().Previous().Value());
    const TSeriesValue bottom = AtOrBelow(TSeries::E96, 0.1);
    EXPECT_EQ(0.0976, bottom.Previous().Value());
    EXPECT_EQ(0.102, bottom.Next().Value());
    // A walk over six decades of E12 meets 73 values, each above the last.
    TSeriesValue v = AtOrAbove(TSeries::E12, 0.001);
    double last = 0;
    int count = 0;
    for (; v.Value() <= 1000; v = v.Next(), ++count) {
        EXPECT_LT(last, v.Value());
        last = v.Value();
    }
    EXPECT_EQ(73, count);
}

}  // namespace
