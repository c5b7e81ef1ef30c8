// Speed of the command line's sweep loop: one fresh design per point, written
// as csv or json lines into a buffer that is emptied after each sweep.
#include <benchmark/benchmark.h>
#include <vector>

#include "csv_writer.h"
#include "design_run.h"
#include "json_writer.h"
#include "sweep.h"

namespace {

// 14001 supplies from 6 V to 20 V: most pass the checks, some are replaced.
const TSweepRange& SupplyRange() {
    static const TSweepRange range = TSweepRange::Parse("u_in=6:20:0.001");
    return range;
}

// Only the designs, to tell the pass's share from the writer's.
class TDiscard : public TPointSink {
public:
    void Point(const TDesignRun& run, std::span<const TSweptValue>) override {
        benchmark::DoNotOptimize(run.Text(TField::T_b).data());
    }
};

void RunPoints(benchmark::State& state, TPointSink& sink, TOutBuffer& out) {
    TDesignRun run;
    const std::vector<TSweepRange> ranges{SupplyRange()};
    for (auto _ : state) {
        RunSweep(run, {}, ranges, sink);
        out.Clear();
    }
    state.SetItemsProcessed(state.iterations() * SupplyRange().Count());
}

void BM_SweepDesignsOnly(benchmark::State& state) {
    TOutBuffer out;
    TDiscard sink;
    RunPoints(state, sink, out);
}
BENCHMARK(BM_SweepDesignsOnly)->Unit(benchmark::kMillisecond);

void BM_SweepToCsv(benchmark::State& state) {
    TOutBuffer out;
    const TField swept[] = {TField::u_in};
    TCsvWriter sink(out, swept);
    RunPoints(state, sink, out);
}
BENCHMARK(BM_SweepToCsv)->Unit(benchmark::kMillisecond);

void BM_SweepToJsonLines(benchmark::State& state) {
    TOutBuffer out;
    TJsonWriter sink(out);
    RunPoints(state, sink, out);
}
BENCHMARK(BM_SweepToJsonLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
