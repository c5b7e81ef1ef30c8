// Pieces of the command line tested inside the process: the points a sweep
// visits, how it ends when its output fails, and how a usage error shows
// the argument it names, where the chart module is looked for, and how a
// chart's lines and markers are thinned to its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chart/chart_thinning.h"
#include "chart_loader.h"
#include "csv_writer.h"
#include "out_buffer.h"
#include "quoted_argument.h"
#include "sweep.h"
#include "sweep_range.h"

namespace {

// A sweep whose rows go to a file that takes nothing stops at the first
// block it cannot write, instead of designing every remaining point.
TEST(SweepOutput, StopsAtTheFirstFailedWrite) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> full(std::fopen("/dev/full", "w"), &std::fclose);
    ASSERT_NE(full, nullptr);
    const TSweepRange range = TSweepRange::Parse("u_in=6:15.99999:0.00001");
    ASSERT_EQ(range.Count(), 1'000'000);
    TOutBuffer out(full.get());
    const TField swept[] = {TField::u_in};
    TCsvWriter rows(out, swept);
    TDesignRun run;
    const TSweepTotals totals = RunSweep(run, {}, std::span(&range, 1), rows);
    EXPECT_TRUE(out.Failed());
    // The first block handed on holds 64 KiB: some hundred rows of csv.
    EXPECT_GT(totals.points, 10);
    EXPECT_LT(totals.points, 1000);
}

// Ranges whose TO - FROM or i * STEP lie beyond the largest double: counted
// right, every point finite and none beyond TO.
TEST(SweepRange, WideRangesStayFiniteAndEndAtTo) {
    constexpr double kMax = 1.7976931348623157e308;
    const struct {
        const char* text;
        std::int64_t count;
        double first, last;
    } cases[] = {
        {"u_in=-1e308:1e308:1e306", 201, -1e308, 1e308},
        {"u_in=1e308:-1e308:-1e306", 201, 1e308, -1e308},
        {"r_sense=-1.7976931348623157e308:1.7976931348623157e308:1.7976931348623157e308", 3, -kMax, kMax},
        // 3 * STEP rounds beyond the largest double: the last point is TO.
        {"Lin=0:1.7976931348623157e308:5.992310449541053e307", 4, 0, kMax},
        {"Lin=0:1.7976931348623157e308:6e307", 3, 0, 1.2e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TSweepRange range = TSweepRange::Parse(c.text);
        ASSERT_EQ(range.Count(), c.count);
        EXPECT_EQ(range.ValueAt(0), c.first);
        EXPECT_EQ(range.ValueAt(c.count - 1), c.last);
        const double low = std::min(c.first, c.last), high = std::max(c.first, c.last);
        double previous = c.first;
        for (std::int64_t i = 0; i < range.Count(); ++i) {
            const double value = range.ValueAt(i);
            ASSERT_TRUE(std::isfinite(value)) << "point " << i;
            ASSERT_TRUE(value >= low && value <= high) << "point " << i << ": " << value;
            if (i > 0) {
                ASSERT_NE(value, previous) << "point " << i;
            }
            previous = value;
        }
    }
}

TEST(SweepRange, TooManyPointsOverAWideRange) {
    try {
        TSweepRange::Parse("u_in=-1e308:1e308:1e300");
        FAIL() << "no error";
    } catch (const TRangeError& error) {
        EXPECT_STREQ(error.what(), "more than 1000000 points");
    }
}

// What a shell can pass but a terminal must not receive as it is: bytes
// that are no UTF-8, control characters, and the edges of shortening.
std::string Repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(QuotedArgument, ShowsEveryTextOnOneShortLine) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"12.5", "'12.5'"},
        {"µH \\ 'x'", "'µH \\\\ 'x''"},
        {"\xff\xc3(\xe2\x82", R"('\xff\xc3(\xe2\x82')"},          // no UTF-8
        {"\xc0\xaf\xed\xa0\x80", R"('\xc0\xaf\xed\xa0\x80')"},    // overlong, surrogate
        {"\x1b[31m\x7f\xc2\x85\xe2\x81\xa6", R"('\x1b[31m\x7f\u0085\u2066')"},
        {std::string(60, 'a'), "'" + std::string(60, 'a') + "'"},
        {std::string(61, 'a'), "'" + std::string(50, 'a') + "…' (61 bytes)"},
        {std::string(70, '\n'), "'" + Repeated("\\n", 50) + "…' (70 bytes)"},
        {Repeated("µ", 20) + std::string(60, '\xff'),
         "'" + Repeated("µ", 20) + Repeated("\\xff", 30) + "…' (100 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuotedArgument(c.text), c.shown);
    }
}

// The chart module is looked for by absolute paths only, also when the
// program's own path is unknown.
TEST(ChartModule, LookedForByAbsolutePathsOnly) {
    const std::vector<std::string> beside = ChartModuleCandidates("/opt/mic/bin/mic3201calc-cli");
    ASSERT_EQ(beside.size(), 2u);
    EXPECT_EQ(beside[0], "/opt/mic/bin/mic3201calc-cli-chart.so");
    EXPECT_TRUE(beside[1].starts_with("/opt/mic/bin/")) << beside[1];
    for (const auto& program : {std::optional<std::string_view>(), std::optional<std::string_view>("mic3201calc-cli"),
                                std::optional<std::string_view>("./bin/mic3201calc-cli")}) {
        const std::vector<std::string> installed = ChartModuleCandidates(program);
        ASSERT_EQ(installed.size(), 1u);
        EXPECT_TRUE(installed[0].starts_with('/')) << installed[0];
        EXPECT_TRUE(installed[0].ends_with("/mic3201calc/plugins/mic3201calc-cli-chart.so")) << installed[0];
    }
}

// A line of 100,000 points, wavy and noisy, with a step: thinned to 500
// pixel columns it keeps at most four points a column, and each column's
// first, lowest, highest and last value, in order.
TEST(ChartThinning, KeepsWhatEachPixelColumnShows) {
    constexpr std::size_t kPoints = 100'000;
    constexpr int kColumns = 500;
    std::vector<double> x(kPoints), y(kPoints);
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < kPoints; ++i) {
        noise = noise * 1664525u + 1013904223u;
        x[i] = 6 + 14.0 * static_cast<double>(i) / (kPoints - 1);
        y[i] = std::sin(x[i]) + (x[i] > 13 ? 2 : 0) + static_cast<double>(noise >> 8) / (1 << 24) * 0.1;
    }
    const TPixelGrid columns{6, 20, kColumns};
    const auto runs = ThinnedLine(x, y, columns);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::size_t>& kept = runs[0];
    EXPECT_LE(kept.size(), 4u * kColumns);
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), kPoints - 1);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));

    // Per column: (lowest, highest) of all points and of the kept ones.
    const auto extremes = [&](const auto& indices) {
        std::vector<std::pair<double, double>> columnRange(kColumns, {INFINITY, -INFINITY});
        for (const std::size_t i : indices) {
            auto& [low, high] = columnRange[columns.Cell(x[i])];
            low = std::min(low, y[i]);
            high = std::max(high, y[i]);
        }
        return columnRange;
    };
    std::vector<std::size_t> all(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) all[i] = i;
    EXPECT_EQ(extremes(kept), extremes(all));
}

// Where the calculation failed the line breaks, unless the gap lies within
// one pixel column; a kept point is never one that failed.
TEST(ChartThinning, BreaksWhereTheCalculationFailed) {
    std::vector<double> x(1000), y(1000);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i), y[i] = std::cos(i * 0.01);
    const double failed = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t i = 300; i < 400; ++i) y[i] = failed;  // 10 columns wide
    y[702] = failed;                                         // within column 70
    y[0] = failed;
    const auto runs = ThinnedLine(x, y, TPixelGrid{0, 1000, 100});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].front(), 1u);
    EXPECT_EQ(runs[0].back(), 299u);
    EXPECT_EQ(runs[1].front(), 400u);
    EXPECT_EQ(runs[1].back(), 999u);
    for (const auto& run : runs)
        for (const std::size_t i : run) EXPECT_TRUE(std::isfinite(y[i])) << i;
}

// Markers: one for each pixel they fall on.
TEST(ChartThinning, OneMarkerForEachPixel) {
    const std::vector<double> x = {0, 0.001, 0.002, 5, 5, 9.99}, y = {1, 1, 1.0001, 1, 9, 1};
    const std::vector<std::size_t> marked = {0, 1, 2, 3, 4, 5};
    const std::vector<std::size_t> kept =
        ThinnedMarks(x, y, marked, TPixelGrid{0, 10, 100}, TPixelGrid{0, 10, 100});
    EXPECT_EQ(kept, (std::vector<std::size_t>{0, 3, 4, 5}));
}

}  // namespace
