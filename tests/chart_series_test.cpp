#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart_series.h"
#include "messages.h"

namespace {

using K = TPointKind;

// One series; flaggedAt: the points whose designs the checks flagged.
TAxisPlan PlanOne(const std::vector<double>& values, const std::vector<std::size_t>& flaggedAt = {},
                  TAxisScale scale = TAxisScale::Linear, std::optional<TAxisSpan> fixed = std::nullopt) {
    const std::unique_ptr<bool[]> flagged(new bool[values.size()]());
    for (const std::size_t i : flaggedAt) flagged[i] = true;
    const std::span<const double> one(values);
    return PlanAxis(std::span(&one, 1), std::span<const bool>(flagged.get(), values.size()), scale, fixed);
}

std::vector<double> Line(int count, double from, double step) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(from + step * i);
    return values;
}

// A duty cycle whose designs are flagged past some point keeps every point
// on the line, and the axis spans them all.
TEST(ChartSeries, FlaggedPointsStayOnTheLineWithinTheSpan) {
    const std::vector<double> duty = Line(11, 0.2, 0.07);  // up to 0.9, flagged from 0.76
    const TAxisPlan plan = PlanOne(duty, {8, 9, 10});
    for (int i = 0; i < 11; ++i) EXPECT_EQ(plan.kinds[0][i], i >= 8 ? K::Flagged : K::Normal) << i;
    EXPECT_DOUBLE_EQ(plan.span.low, 0.2);
    EXPECT_DOUBLE_EQ(plan.span.high, 0.9);
    EXPECT_FALSE(plan.flat);
}

// One far value (a replaced design's 45,000 kHz among values below 1,000)
// is far on either side; the steep end of a 1/x curve is not; missing
// values are gaps and do not count.
TEST(ChartSeries, FarOutliersOnlyLeaveTheSpan) {
    std::vector<double> f = Line(50, 400, 10);
    f[20] = 45000;
    f[30] = -30000;
    f[40] = NAN;
    f[41] = INFINITY;
    const TAxisPlan plan = PlanOne(f);
    EXPECT_EQ(plan.kinds[0][20], K::Far);
    EXPECT_EQ(plan.kinds[0][30], K::Far);
    EXPECT_EQ(plan.kinds[0][40], K::Missing);
    EXPECT_EQ(plan.kinds[0][41], K::Missing);
    EXPECT_EQ(plan.kinds[0][0], K::Normal);
    EXPECT_DOUBLE_EQ(plan.span.low, 400);
    EXPECT_DOUBLE_EQ(plan.span.high, 890);

    std::vector<double> inverse;
    for (int i = 1; i <= 280; ++i) inverse.push_back(0.1 / (i / 280.0));  // R over I from 0.0036 to 1
    const TAxisPlan steep = PlanOne(inverse);
    int far = 0;
    for (K kind : steep.kinds[0]) far += kind == K::Far;
    EXPECT_GT(far, 0);
    EXPECT_LT(far, 20);  // only the few nearest I = 0
    EXPECT_DOUBLE_EQ(steep.span.low, 0.1);
}

// Values that differ by rounding only (the duty cycle over an L sweep), or
// all alike, or zero, are one flat line amid a span a chart can label.
TEST(ChartSeries, NearlyConstantSeriesIsFlat) {
    struct Case {
        std::vector<double> values;
        TAxisSpan span;
    };
    const double d = 0.4166666666666667;
    const std::vector<Case> cases{
        {{d, d * (1 + 2e-16), d * (1 - 3e-16), d, d * (1 + 1e-15)}, {d * 0.9, d * 1.1}},
        {{12, 12, 12}, {10.8, 13.2}},
        {{0, 0, 0}, {-1, 1}},
        {{-5}, {-5.5, -4.5}},
    };
    for (const Case& c : cases) {
        const TAxisPlan plan = PlanOne(c.values);
        EXPECT_TRUE(plan.flat) << c.values[0];
        EXPECT_NEAR(plan.span.low, c.span.low, 1e-12) << c.values[0];
        EXPECT_NEAR(plan.span.high, c.span.high, 1e-12) << c.values[0];
        for (K kind : plan.kinds[0]) EXPECT_EQ(kind, K::Normal);
    }
    // A real change, however small, is drawn as it is.
    EXPECT_FALSE(PlanOne({1.0, 1.000001}).flat);
}

// A span the user gives: points beyond it are far, and a span narrower than
// rounding is widened as a flat series' is.
TEST(ChartSeries, FixedSpan) {
    const TAxisPlan plan = PlanOne({0.1, 0.5, 0.9}, {}, TAxisScale::Linear, TAxisSpan{0.3, 0.7});
    EXPECT_EQ(plan.kinds[0], (std::vector<K>{K::Far, K::Normal, K::Far}));
    EXPECT_DOUBLE_EQ(plan.span.low, 0.3);
    EXPECT_FALSE(plan.flat);

    const TAxisPlan narrow = PlanOne({0.5, 0.5}, {}, TAxisScale::Linear, TAxisSpan{0.5, 0.50000000000001});
    EXPECT_NEAR(narrow.span.low, 0.45, 1e-12);
    EXPECT_NEAR(narrow.span.high, 0.55, 1e-12);
    EXPECT_EQ(narrow.kinds[0], (std::vector<K>{K::Normal, K::Normal}));

    const TAxisSpan same = DrawableSpan({2, 3});
    EXPECT_EQ(same.low, 2);
    EXPECT_EQ(same.high, 3);
}

// On a log axis spans are decades, values at or below zero are gaps.
TEST(ChartSeries, LogAxis) {
    const TAxisPlan plan = PlanOne({-1, 0, 1, 10, 100}, {}, TAxisScale::Log);
    EXPECT_EQ(plan.kinds[0], (std::vector<K>{K::Missing, K::Missing, K::Normal, K::Normal, K::Normal}));
    EXPECT_DOUBLE_EQ(plan.span.low, 1);
    EXPECT_DOUBLE_EQ(plan.span.high, 100);
    const TAxisPlan flat = PlanOne({50, 50}, {}, TAxisScale::Log);
    EXPECT_TRUE(flat.flat);
    EXPECT_NEAR(flat.span.low, 5, 1e-9);
    EXPECT_NEAR(flat.span.high, 500, 1e-9);
}

// Series sharing an axis are planned together: the axis spans both.
TEST(ChartSeries, SharedAxisSpansEverySeries) {
    const std::vector<double> a{1, 2, 3}, b{4, 5, 6};
    const std::span<const double> both[] = {a, b};
    const TAxisPlan plan = PlanAxis(both, {});
    ASSERT_EQ(plan.kinds.size(), 2u);
    EXPECT_DOUBLE_EQ(plan.span.low, 1);
    EXPECT_DOUBLE_EQ(plan.span.high, 6);
}

// A tool tip's reasons: the pass's lines, the prompt left out.
TEST(ChartSeries, PointReasonsAreTheMessageLinesButThePrompt) {
    const std::vector<std::string> lines{msg::VinBelowMin, msg::VinMarginAdded, msg::Prompt};
    EXPECT_EQ(PointReasons(lines), std::string(msg::VinBelowMin) + "\n" + msg::VinMarginAdded);
    EXPECT_EQ(PointReasons(std::vector<std::string>{msg::Prompt}), "");
}

}  // namespace
