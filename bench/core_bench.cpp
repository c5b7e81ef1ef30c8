// Speed of the design engine: number texts, the formulas and one full pass.
#include <benchmark/benchmark.h>

#include "box_events.h"
#include "design_aids.h"
#include "design_aids_table.h"
#include "design_state.h"
#include "formulas.h"
#include "number_text.h"
#include "recalculate.h"
#include "spice_deck.h"
#include "standalone_view.h"

namespace {

void BM_FormatFloat(benchmark::State& state, TPattern pattern, double value) {
    for (auto _ : state) benchmark::DoNotOptimize(FormatFloat(pattern, value));
}
BENCHMARK_CAPTURE(BM_FormatFloat, frequency, TPattern::p0, 500.211);
BENCHMARK_CAPTURE(BM_FormatFloat, resistor, TPattern::p0_000, 0.282142857142857);
BENCHMARK_CAPTURE(BM_FormatFloat, huge, TPattern::p0_00, 1.7e154);

void BM_StrToFloat(benchmark::State& state, const char* text) {
    for (auto _ : state) benchmark::DoNotOptimize(StrToFloat(text));
}
BENCHMARK_CAPTURE(BM_StrToFloat, box_text, "0.280");
BENCHMARK_CAPTURE(BM_StrToFloat, exponent, "1.7e154");
BENCHMARK_CAPTURE(BM_StrToFloat, invalid, "12a");

void BM_AllFormulas(benchmark::State& state) {
    const TDesignState s;
    for (auto _ : state) {
        using namespace formula;
        const Real avg = V_sense_avg(s.V_sense_high, s.V_sense_low);
        const Real hyst = V_sense_hyst(s.V_sense_high, s.V_sense_low);
        const Real sw = V_switch(s.R_switch, s.I_led);
        benchmark::DoNotOptimize(R_sense_calc(avg, s.I_led));
        const Real l1 = L_1MHz(s.V_in, s.V_led_total, s.V_f, s.I_led, avg, hyst, sw);
        benchmark::DoNotOptimize(L_15kHz(s.V_in, s.V_led_total, s.V_f, s.I_led, avg, hyst, sw));
        benchmark::DoNotOptimize(L_1150kHz(l1));
        benchmark::DoNotOptimize(V_in_min(s.V_led_total, s.V_sense_high, sw));
        benchmark::DoNotOptimize(I_led_pp(hyst, s.R_sense));
        benchmark::DoNotOptimize(I_led_actual(avg, s.R_sense));
        const Real peak = I_sense_peak(s.V_sense_high, s.R_sense);
        const Real f = f_mic3201(s.V_in, s.V_led_total, s.V_f, s.R_sense, s.L, avg, hyst, sw);
        benchmark::DoNotOptimize(T_mic3201(f));
        const Real tr = T_r(s.L, peak, s.V_in, s.V_led_total, avg, sw);
        const Real tf = T_f(s.L, peak, s.V_led_total, s.V_f, avg);
        benchmark::DoNotOptimize(duty_cycle(tr, tf));
    }
}
BENCHMARK(BM_AllFormulas);

// A view that drops everything: the pass's own cost.
class TDiscardingView : public TDesignView {
public:
    void ClearMessages() override {}
    void AddMessage(std::string_view line) override { benchmark::DoNotOptimize(line); }
    bool ShowsText(TField, std::string_view) const override { return false; }
    void ShowFieldText(TField, const std::string& text) override { benchmark::DoNotOptimize(text); }
    void SetFieldColor(TField, TColor) override {}
    TDecimalSeparator DecimalSeparator() const override { return {}; }
};

void BM_RecalculateDiscarding(benchmark::State& state) {
    TDesignState design;
    TDiscardingView view;
    for (auto _ : state) Recalculate(design, view);
}
BENCHMARK(BM_RecalculateDiscarding);

// The stand-alone view: texts compared and kept, change rules on write-back.
void BM_RecalculateStandalone(benchmark::State& state) {
    TDesignState design;
    TStandaloneView view;
    WriteStartValues(design, view);
    for (auto _ : state) Recalculate(design, view);
}
BENCHMARK(BM_RecalculateStandalone);

// The design aids of one finished design: the part stress alone, and with
// the standard values, a full pass for each value tried.
void BM_DesignAids(benchmark::State& state, bool standardValues) {
    TDesignSession session;
    session.PressEnter();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDesignAids(session, "", standardValues));
}
BENCHMARK_CAPTURE(BM_DesignAids, stress, false);
BENCHMARK_CAPTURE(BM_DesignAids, with_standard_values, true);

// The ngspice deck of one finished design, with the smallest loop delay and
// with 60 ns.
void BM_SpiceDeck(benchmark::State& state, double delay) {
    TDesignSession session;
    session.PressEnter();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteSpiceDeck(session.State(), "", delay > 0 ? std::optional(delay) : std::nullopt));
}
BENCHMARK_CAPTURE(BM_SpiceDeck, smallest_delay, 0.0);
BENCHMARK_CAPTURE(BM_SpiceDeck, delay_60ns, 0.06);

// The same aids as the front ends get them: the table every writer writes.
void BM_DesignAidsTable(benchmark::State& state, bool standardValues) {
    TDesignSession session;
    session.PressEnter();
    for (auto _ : state) benchmark::DoNotOptimize(DesignAidsTable(session, standardValues));
}
BENCHMARK_CAPTURE(BM_DesignAidsTable, stress, false);
BENCHMARK_CAPTURE(BM_DesignAidsTable, with_standard_values, true);

}  // namespace

BENCHMARK_MAIN();
