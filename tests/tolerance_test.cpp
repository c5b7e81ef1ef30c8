#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "messages.h"
#include "monte_carlo.h"
#include "random_stream.h"
#include "support/white_led_study.h"
#include "tolerance.h"

namespace {

using Q = TQuantity;

constexpr int Figure(TField field) { return static_cast<int>(field) - kInputBoxCount; }

// Three white LEDs (3.0 to 3.4 V each) at 350 mA from a 12 V ±10 % adapter,
// with 0.56 Ohm ±1 % and 68 µH ±20 %.
// CoreLog is the C library's logarithm to within two units in the last
// place, and exact at 1.
TEST(RandomStream, CoreLogFollowsTheLogarithm) {
    for (double x : {1e-300, 4.9e-324, 1e-10, 0.1, 0.5, 0.7071, 0.7072, 0.999999, 1.0, 1.000001, 1.5, 2.0,
                     3.0, 10.0, 1e10, 1.7e308}) {
        const double exact = std::log(x);
        EXPECT_NEAR(exact, CoreLog(x), 2 * std::abs(std::nextafter(exact, 2 * exact) - exact) + 1e-300)
            << x;
    }
    EXPECT_EQ(0.0, CoreLog(1.0));
}

// The normal draws have mean 0 and variance 1, to within four standard errors.
TEST(RandomStream, NormalDrawsAreStandard) {
    TRandomStream random(7);
    constexpr int kDraws = 200000;
    double sum = 0, squares = 0;
    for (int i = 0; i < kDraws; ++i) {
        const double z = random.Normal();
        sum += z;
        squares += z * z;
    }
    EXPECT_NEAR(0.0, sum / kDraws, 4 / std::sqrt(kDraws));
    EXPECT_NEAR(1.0, squares / kDraws, 4 * std::sqrt(2.0 / kDraws));
}

// The same seed draws the same bits in every build: these hashes were
// computed natively, and the WebAssembly build of this test checks them too.
TEST(RandomStream, SameSeedSameBitsInEveryBuild) {
    TRandomStream random(20261217);
    std::uint64_t hash = 0xCBF29CE484222325ull;
    auto mix = [&hash](double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        hash = (hash ^ bits) * 0x100000001B3ull;
    };
    for (int i = 0; i < 10000; ++i) {
        mix(random.Uniform());
        mix(random.Normal());
        mix(CoreLog(random.Uniform() + 1e-3));
    }
    EXPECT_EQ(15055177873427580666ull, hash);

    const TDesignPoint nominal = WhiteLeds();
    const TWorstCase worstCase = ComputeWorstCase(nominal, WhiteLedSpreads(nominal));
    TMonteCarloRequest request{2000, 99, TDistribution::Normal, {FrequencyBand()}};
    EXPECT_EQ(18375256623162132857ull, RunMonteCarlo(worstCase, request).hash);
}

// A design of the box is the session's typed design of the same texts on the
// same chip, whether it is typed whole or goes on from a kept session.
TEST(BoxDesigner, EqualsTheTypedDesign) {
    TBoxDesigner designer;
    TRandomStream random(11);
    const TDesignPoint nominal = WhiteLeds();
    std::vector<TDesignPoint> points;
    for (int i = 0; i < 60; ++i) {
        TDesignPoint p = nominal;
        // Few values per box, so that designs share their first boxes.
        p[static_cast<int>(Q::V_led_total)] = 9 + 0.6 * static_cast<int>(3 * random.Uniform());
        p[static_cast<int>(Q::R_sense)] = i % 7 ? 0.56 : 0.3;  // replaced: outside its band
        p[static_cast<int>(Q::V_in)] = 9 + 6 * random.Uniform();
        p[static_cast<int>(Q::L)] = i % 5 ? 68 : 1.0;
        p[static_cast<int>(Q::V_sense_high)] = i % 3 ? 0.215 : 0.225;
        points.push_back(p);
    }
    TDesignPoint faulting = nominal;  // V_in + V_f - V_switch is 0: a zero divide
    faulting[static_cast<int>(Q::I_led)] = 1;
    faulting[static_cast<int>(Q::V_in)] = -0.3;
    faulting[static_cast<int>(Q::V_f)] = 0.6;
    points.push_back(faulting);
    points.push_back(faulting);
    for (const TDesignPoint& p : points) {
        const TBoxDesign d = designer.Design(p);
        TDesignSession typed;
        std::array<std::string, kInputBoxCount> texts;
        TBoxTexts boxes;
        for (int i = 0; i < kInputBoxCount; ++i) {
            texts[i] = FieldText(static_cast<TField>(i), p[i]);
            boxes[i] = texts[i];
        }
        typed.TypeDesign(boxes, TChipConstants{p[6], p[7], p[8]});
        const TDesignSession& mine = designer.Session();
        EXPECT_EQ(typed.LastFault(), mine.LastFault());
        EXPECT_EQ(typed.FirstFault(), mine.FirstFault());
        EXPECT_EQ(typed.ChecksObjected(), d.objected);
        for (int f = 0; f < kFieldCount; ++f) {
            const auto field = static_cast<TField>(f);
            // The designer's view keeps the boxes only; the results are its state's.
            if (IsInputBox(field)) {
                EXPECT_EQ(typed.View().Text(field), mine.View().Text(field)) << FieldName(field);
            }
            EXPECT_EQ(Value(typed.State(), field), Value(mine.State(), field)) << FieldName(field);
            EXPECT_EQ(typed.StateSinceTyped(field), mine.StateSinceTyped(field)) << FieldName(field);
        }
        {
            const auto a = typed.View().Messages(), b = mine.View().Messages();
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
        }
    }
    EXPECT_FALSE(designer.Design(faulting).computed);
}

// A design on another chip computes with its constants; the next design
// typed without one is back on the typical chip the window always uses.
TEST(BoxDesigner, ChipConstantsHoldForOneDesignOnly) {
    TDesignSession session;
    TBoxTexts texts;
    texts[static_cast<int>(TField::i_led)] = "0.35";
    texts[static_cast<int>(TField::r_sense)] = "0.56";
    session.TypeDesign(texts, TChipConstants{0.235, 0.17, 0.4});
    EXPECT_DOUBLE_EQ(0.2025 / 0.56, session.State().I_led_actual);
    EXPECT_DOUBLE_EQ(0.4 * 0.35, session.State().V_switch);
    session.TypeDesign(texts);
    EXPECT_EQ(TDesignState{}.V_sense_high, session.State().V_sense_high);
    EXPECT_EQ(TDesignState{}.R_switch, session.State().R_switch);
    EXPECT_DOUBLE_EQ(0.1975 / 0.56, session.State().I_led_actual);
    EXPECT_DOUBLE_EQ(0.3 * 0.35, session.State().V_switch);
}

// The maximum of the switching frequency lies inside the LED voltage's
// spread (the on- and off-voltages trade against each other); the search
// finds the largest of every value the box can show.
TEST(WorstCase, InteriorExtremeEqualsTheDenseGrid) {
    TDesignPoint nominal = WhiteLeds();
    nominal[static_cast<int>(Q::V_led_total)] = 6.8;
    TTolerances spreads;
    spreads[static_cast<int>(Q::V_led_total)] = SpreadByRange(6.8, 3, 10.5).spread;
    const TWorstCase one = ComputeWorstCase(nominal, spreads);
    const int f = Figure(TField::f_mic3201);

    TBoxDesigner grid;
    double gridMax = -1;
    for (int k = 300; k <= 1050; ++k) {
        TDesignPoint at = nominal;
        at[static_cast<int>(Q::V_led_total)] = k / 100.0;
        const TBoxDesign& d = grid.Design(at);
        if (d.computed) gridMax = std::max(gridMax, d.figures[f]);
    }
    EXPECT_TRUE(one.ranges[f].max.inside);
    EXPECT_EQ(gridMax, one.ranges[f].max.value);
    EXPECT_LT(one.designsTyped, 120) << "a search, not a scan";

    // With the supply spread as well, over every pair of values the two boxes show.
    spreads[static_cast<int>(Q::V_in)] = SpreadByRange(12, 11, 13).spread;
    spreads[static_cast<int>(Q::V_led_total)] = SpreadByRange(6.8, 5, 7.5).spread;
    const TWorstCase two = ComputeWorstCase(nominal, spreads);
    gridMax = -1;
    for (int i = 1100; i <= 1300; i += 1)
        for (int k = 500; k <= 750; ++k) {
            TDesignPoint at = nominal;
            at[static_cast<int>(Q::V_in)] = i / 100.0;
            at[static_cast<int>(Q::V_led_total)] = k / 100.0;
            const TBoxDesign& d = grid.Design(at);
            if (d.computed) gridMax = std::max(gridMax, d.figures[f]);
        }
    EXPECT_EQ(gridMax, two.ranges[f].max.value);
    EXPECT_EQ(13.0, two.ranges[f].max.at[static_cast<int>(Q::V_in)]);
}

// Figures monotonic in every quantity take both extremes at corners, the
// design's own value between them.
TEST(WorstCase, MonotonicFiguresAtCorners) {
    const TDesignPoint nominal = WhiteLeds();
    const TTolerances spreads = WhiteLedSpreads(nominal);
    const TWorstCase wc = ComputeWorstCase(nominal, spreads);
    EXPECT_EQ(16, wc.corners);
    for (TField field : {TField::i_led_real, TField::i_sense_peak, TField::i_led_pp}) {
        const TFigureRange& r = wc.ranges[Figure(field)];
        SCOPED_TRACE(std::string(FieldName(field)));
        EXPECT_FALSE(r.min.inside);
        EXPECT_FALSE(r.max.inside);
        EXPECT_LE(r.min.value, wc.nominalDesign.figures[Figure(field)]);
        EXPECT_GE(r.max.value, wc.nominalDesign.figures[Figure(field)]);
    }
    // The actual current falls as the sense resistor grows: 0.2 V / 0.566 Ohm at most.
    const TFigureRange& current = wc.ranges[Figure(TField::i_led_real)];
    EXPECT_EQ(spreads[static_cast<int>(Q::R_sense)]->high, current.min.at[static_cast<int>(Q::R_sense)]);
    EXPECT_DOUBLE_EQ(0.1975 / 0.566, current.min.value);
    EXPECT_DOUBLE_EQ(0.1975 / 0.554, current.max.value);
}

// A corner the checks correct is a finding with the pass's own lines: at the
// lowest supply and the highest LED voltage the supply is raised.
TEST(WorstCase, CorrectedCornersAreFindings) {
    const TDesignPoint nominal = WhiteLeds();
    const TTolerances spreads = WhiteLedSpreads(nominal);
    const TWorstCase wc = ComputeWorstCase(nominal, spreads);
    ASSERT_FALSE(wc.failingCorners.empty());
    bool raised = false;
    for (const TFinding& finding : wc.failingCorners) {
        EXPECT_TRUE(!finding.messages.empty() || !finding.fault.empty());
        if (finding.at[static_cast<int>(Q::V_in)] == spreads[0]->low &&
            finding.at[static_cast<int>(Q::V_led_total)] == 10.2) {
            raised = std::find(finding.messages.begin(), finding.messages.end(),
                               std::string(msg::VinBelowMin)) != finding.messages.end();
            EXPECT_NE(std::string::npos,
                      DescribePoint(finding.at, spreads).find("V_in 10.80 V (min), V_led_total 10.20 V (max)"));
        }
    }
    EXPECT_TRUE(raised);
    // A range whose end comes from a corrected design says so: the longest
    // duty cycle is that of the raised supply.
    const TFigureRange& duty = wc.ranges[Figure(TField::PWM_duty)];
    EXPECT_TRUE(duty.max.objected);
    EXPECT_EQ(spreads[0]->low, duty.max.at[static_cast<int>(Q::V_in)]);
    EXPECT_FALSE(duty.min.objected);
}

// One uniform spread of the upper sense threshold moves the actual current
// linearly: the share within ±2 % of the wanted current is known exactly.
TEST(MonteCarlo, YieldOfALinearFigure) {
    const TDesignPoint nominal = WhiteLeds();
    TTolerances spreads;
    const double low = 0.205, high = 0.225;
    spreads[static_cast<int>(Q::V_sense_high)] = SpreadByRange(0.215, low, high).spread;
    const TWorstCase wc = ComputeWorstCase(nominal, spreads);
    const int current = Figure(TField::i_led_real);
    TMonteCarloRequest request{40000, 5, TDistribution::Uniform,
                               {LimitByPercent(current, 2, wc), FrequencyBand()}};
    const TMonteCarloResult mc = RunMonteCarlo(wc, request);
    // I = (V_high + 0.18) / 2 / 0.56 within [0.343, 0.357] A.
    const double vLow = 2 * 0.343 * 0.56 - 0.18, vHigh = 2 * 0.357 * 0.56 - 0.18;
    const double p = (std::min(vHigh, high) - std::max(vLow, low)) / (high - low);
    const double sigma = std::sqrt(p * (1 - p) / 40000);
    EXPECT_NEAR(p, mc.Yield(), 4 * sigma);
    EXPECT_EQ(mc.count - mc.passed, mc.outsideLimit[0]);
    EXPECT_EQ(0, mc.outsideLimit[1]);
    EXPECT_EQ(0, mc.checks + mc.arithmetic);
    // Uniform: mean at the middle, sigma of the width over sqrt(12).
    const TFigureStatistics& s = mc.figures[current];
    EXPECT_NEAR(0.1975 / 0.56, s.mean, 4 * s.sigma / std::sqrt(40000.0));
    EXPECT_NEAR(0.02 / 2 / 0.56 / std::sqrt(12.0), s.sigma, 0.02 * s.sigma);
    EXPECT_NEAR((0.1925 + 0.01 * 0.5) / 0.56, s.percentiles[2], 0.001);
    for (const TFailedDesign& failed : mc.firstFailures) EXPECT_EQ(unsigned(kFailFirstLimit), failed.reasons);
}

// A run in steps draws what one run draws; another seed draws other designs.
TEST(MonteCarlo, StepsAndSeeds) {
    const TDesignPoint nominal = WhiteLeds();
    const TWorstCase wc = ComputeWorstCase(nominal, WhiteLedSpreads(nominal));
    TMonteCarloRequest request{2000, 3, TDistribution::Uniform, {FrequencyBand()}};
    const TMonteCarloResult whole = RunMonteCarlo(wc, request);
    TMonteCarloRun steps(wc, request);
    while (!steps.Finished()) steps.Run(37);
    EXPECT_EQ(whole.hash, steps.Result().hash);
    EXPECT_EQ(whole.passed, steps.Result().passed);
    EXPECT_EQ(2000, steps.Result().count);
    request.seed = 4;
    EXPECT_NE(whole.hash, RunMonteCarlo(wc, request).hash);
    // The supply at 10.8 V cannot drive 10.2 V of LEDs: such draws fail the checks.
    EXPECT_GT(whole.checks, 0);
    EXPECT_LT(whole.passed, whole.count);
}

struct TBadSpread {
    const char* name;
    TSpreadOrError result;
    const char* error;
};

TEST(Spread, MistakesInWords) {
    const TBadSpread cases[] = {
        {"negative percent", SpreadByPercent(12, -1), "a spread of -1 % is not a percentage of 0 or more"},
        {"negative deviation", SpreadByDeviation(0.18, -0.01), "a spread of ±-0.01 is not a deviation of 0 or more"},
        {"min above max", SpreadByRange(12, 13.2, 10.8), "the range 13.2:10.8 has its minimum above its maximum"},
        {"excludes nominal", SpreadByRange(12, 12.5, 13.2), "the range 12.5:13.2 excludes the design's value 12"},
        {"not finite", SpreadByRange(12, -HUGE_VAL, 13), "the range's ends must be finite numbers"},
    };
    for (const TBadSpread& c : cases) {
        EXPECT_FALSE(c.result.spread) << c.name;
        EXPECT_EQ(c.error, c.result.error) << c.name;
    }
    const TSpreadOrError ok = SpreadByPercent(0.56, 1);
    ASSERT_TRUE(ok.spread);
    EXPECT_DOUBLE_EQ(0.5544, ok.spread->low);
    EXPECT_DOUBLE_EQ(0.5656, ok.spread->high);
}

}  // namespace
