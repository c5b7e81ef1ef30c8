// The tolerance study's two costs: the worst case over all nine quantities
// (512 corners and the search inside), and Monte Carlo designs.
#include <benchmark/benchmark.h>

#include "monte_carlo.h"
#include "tolerance.h"

namespace {

// Three white LEDs at 350 mA from a 12 V ±10 % adapter, every quantity spread.
struct TStudy {
    TDesignPoint nominal = PointOf(TDesignState{});
    TTolerances spreads;

    TStudy() {
        using Q = TQuantity;
        auto set = [&](Q q, double value, TSpreadOrError spread) {
            nominal[static_cast<int>(q)] = value;
            spreads[static_cast<int>(q)] = spread.spread;
        };
        set(Q::V_in, 12, SpreadByPercent(12, 10));
        set(Q::V_led_total, 9.6, SpreadByRange(9.6, 9, 10.2));
        set(Q::V_f, 0.6, SpreadByRange(0.6, 0.5, 0.7));
        set(Q::I_led, 0.35, SpreadByPercent(0.35, 0));
        set(Q::R_sense, 0.56, SpreadByPercent(0.56, 1));
        set(Q::L, 68, SpreadByPercent(68, 20));
        set(Q::V_sense_high, 0.215, SpreadByRange(0.215, 0.205, 0.225));
        set(Q::V_sense_low, 0.18, SpreadByRange(0.18, 0.17, 0.19));
        set(Q::R_switch, 0.3, SpreadByRange(0.3, 0.25, 0.4));
        // I_led is the wanted current: give it a spread too so that all nine count.
        spreads[static_cast<int>(Q::I_led)] = SpreadByRange(0.35, 0.345, 0.355).spread;
    }
};

void BM_WorstCaseNineQuantities(benchmark::State& state) {
    const TStudy study;
    long long designs = 0, passes = 0;
    for (auto _ : state) {
        const TWorstCase wc = ComputeWorstCase(study.nominal, study.spreads);
        designs = wc.designsTyped;
        passes = wc.passesRun;
        benchmark::DoNotOptimize(wc.ranges);
    }
    state.counters["designs"] = static_cast<double>(designs);
    state.counters["passes"] = static_cast<double>(passes);
}
BENCHMARK(BM_WorstCaseNineQuantities)->Unit(benchmark::kMillisecond);

// Arg 1: the README's question, its four spreads only (the chip typical).
void BM_MonteCarloMillionDesigns(benchmark::State& state) {
    TStudy study;
    if (state.range(0)) {
        for (TQuantity q : {TQuantity::V_f, TQuantity::I_led, TQuantity::V_sense_high, TQuantity::V_sense_low,
                            TQuantity::R_switch})
            study.spreads[static_cast<int>(q)].reset();
    }
    const TWorstCase wc = ComputeWorstCase(study.nominal, study.spreads);
    long long passes = 0;
    for (auto _ : state) {
        TMonteCarloRun run(wc, {1000000, 1, TDistribution::Normal, {FrequencyBand()}});
        run.Run(1000000);
        passes = run.PassesRun();
        benchmark::DoNotOptimize(run.Result().passed);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.counters["passes_per_design"] = static_cast<double>(passes) / 1e6;
}
BENCHMARK(BM_MonteCarloMillionDesigns)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
