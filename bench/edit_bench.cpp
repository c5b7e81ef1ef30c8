// Time from a box's focus leaving to the end of its recalculation, with every
// widget of the window updated (not painted), on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>

#include "application.h"
#include "box_rules.h"
#include "design_state.h"
#include "number_text.h"
#include "startup.h"
#include "tform1.h"

namespace {

TForm1* g_form = nullptr;
TDesignState* g_state = nullptr;

// What typing a text over a box does: the text shows and the change rule runs.
void Type(TForm1& form, TField box, const char* text) { WriteField(*g_state, form.view(), box, text); }

// Each iteration types a new supply voltage (untimed), then moves the focus
// from u_in to Lin: u_inExit writes the text back and recalculates, which
// rewrites the boxes and output fields whose texts changed.
void BM_LeaveSupplyBox(benchmark::State& state) {
    TForm1& form = *g_form;
    bool high = false;
    for (auto _ : state) {
        form.u_in->setFocus(Qt::MouseFocusReason);
        Type(form, TField::u_in, high ? "15" : "12");
        high = !high;
        const auto start = std::chrono::steady_clock::now();
        form.Lin->setFocus(Qt::TabFocusReason);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_LeaveSupplyBox)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Enter in a box: the recalculation alone, no exit rule.
void BM_EnterInBox(benchmark::State& state) {
    TForm1& form = *g_form;
    form.u_in->setFocus(Qt::MouseFocusReason);
    bool high = false;
    for (auto _ : state) {
        state.PauseTiming();
        Type(form, TField::u_in, high ? "15.00" : "12.00");
        high = !high;
        state.ResumeTiming();
        char enter = '\r';
        form.u_inKeyPress(form.u_in, enter);
    }
}
BENCHMARK(BM_EnterInBox)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    application::Initialise(app);
    TDesignState state;
    TForm1 form(state);
    form.UseDecimalSeparator(TDecimalSeparator("."));
    StartUp(form);
    form.activateWindow();
    QApplication::processEvents();
    g_form = &form;
    g_state = &state;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
