// The page's work natively, to set beside the same work in the browser
// (bench/web_speed.sh): one pass as leaving a box runs it, and the chart's
// sweep of the supply over 281 points.
#include <benchmark/benchmark.h>

#include "chart_sweep.h"
#include "design_session.h"

static void LeaveBox(benchmark::State& state) {
    TDesignSession session;
    for (auto _ : state) {
        session.Leave(TField::u_led);
        benchmark::DoNotOptimize(session.View().Text(TField::f_mic3201).data());
    }
}
BENCHMARK(LeaveBox);

static void ChartSweep(benchmark::State& state) {
    const TDesignSession session;
    for (auto _ : state) {
        auto points = SweepBox(session, TField::u_in, 6, 20, 281, TField::f_mic3201, TField::PWM_duty);
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(ChartSweep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
