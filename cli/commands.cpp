/*
 * Carries out checked options: runs one design or a sweep, sends the results to stdout, a deck
 * file or a chart, and turns the outcome into an exit status. PrintDesign makes a single run and
 * hands it to the plain report or to the path for --spice, --simulate and --delay. The sweeps
 * instead feed their points into a sink that writes rows, collects a chart, or does both. Messages
 * go to stderr through Complain. The functions rely on combinations that ParseArguments has
 * already refused, so options filled in by hand must keep the same rules.
 */
#include "commands.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "chart_collector.h"
#include "chart_loader.h"
#include "csv_writer.h"
#include "figure_table_writer.h"
#include "json_writer.h"
#include "loop_delay.h"
#include "ngspice_runner.h"
#include "quoted_argument.h"
#include "simulation_comparison.h"
#include "spice_deck.h"
#include "sweep.h"
#include "table_text.h"
#include "text_writer.h"

namespace {

void Complain(const std::string& text) { std::fprintf(stderr, "mic3201calc-cli: %s\n", text.c_str()); }

// 1 when stdout refused the output.
int Finish(TOutBuffer& out) {
    // Flushed before the test, because a failure to write the text still in the buffer shows only
    // then.
    out.Flush();
    if (!out.Failed()) return 0;
    Complain("cannot write to standard output");
    return 1;
}

// The rows of a sweep on stdout; csv writes its header at once.
std::unique_ptr<TPointSink> RowSink(const TCliOptions& options, TOutBuffer& out) {
    // Text does not get this far: the parser refuses it for a sweep, and OutputFormat falls back
    // to csv. The sink writes into out, so out has to outlive it.
    if (options.OutputFormat() == TFormat::Json)
        return std::make_unique<TJsonWriter>(out, options.parts, options.GivenTexts());
    std::vector<TField> swept;
    for (const TSweepRange& range : options.sweeps) swept.push_back(range.Box());
    // A row of a sweep has room for the part stress; the standard values are
    // lists, in json only.
    return std::make_unique<TCsvWriter>(out, swept, options.parts ? TCsvParts::Stress : TCsvParts::None,
                                        options.GivenTexts());
}

// A failed pass outweighs what the checks found; those count only with --strict.
int Status(int written, bool faulted, bool checksObjected, const TCliOptions& options) {
    // The order is the rule: with --strict, a run that both faulted and had a check object returns
    // 1, not 3.
    if (faulted) return 1;
    if (written != 0) return written;
    return options.strict && checksObjected ? 3 : 0;
}

// Hands each point to both the rows on stdout and the chart.
class TBothSinks : public TPointSink {
public:
    // Keeps references only, so both sinks must outlive this one. A failure of either counts as a
    // failure of the pair.
    TBothSinks(TPointSink& a, TPointSink& b) : a_(a), b_(b) {}
    void Point(const TDesignRun& run, std::span<const TSweptValue> swept) override {
        a_.Point(run, swept);
        b_.Point(run, swept);
    }
    bool Failed() const override { return a_.Failed() || b_.Failed(); }

private:
    TPointSink &a_, &b_;
};

}  // namespace

// Finds suggestions by trial. One run with the texts as given shows which boxes lost their value;
// then each likely meaning of such a box is put in its place and the whole design is run again.
// The warnings do not touch the exit status.
void WarnLikelyMeanings(const TCliOptions& options) {
    const auto hasLikely = [&options](int box) { return !options.likely[box].empty(); };
    bool any = false;
    for (int box = 0; box < kInputBoxCount; ++box) any = any || hasLikely(box);
    if (!any) return;
    TDesignRun given;
    given.Run(options.BoxTexts());
    for (int box = 0; box < kInputBoxCount; ++box) {
        const TField field = static_cast<TField>(box);
        if (!hasLikely(box) || !given.GivenAnotherValue(field)) continue;
        for (const TLikelyMeaning& meaning : options.likely[box]) {
            // Starts from the original texts each time, so one box's suggestion is not tested on
            // top of another's.
            TBoxTexts texts = options.BoxTexts();
            texts[box] = meaning.text;
            TDesignRun trial;
            trial.Run(texts);
            if (!trial.Fault().empty() || trial.GivenAnotherValue(field)) continue;
            Complain("warning: " + std::string(Facts(field).symbol) + " " +
                     QuotedArgument(options.given[box].value_or("")) + " was replaced (" + meaning.why +
                     "); did you mean " + meaning.shown + "?");
            // The first meaning that runs without a fault and keeps its value wins, so a box gets
            // one warning at most.
            break;
        }
    }
}

int PrintText(std::string_view text) {
    TOutBuffer out(stdout);
    out.Put(text);
    return Finish(out);
}

namespace {

void WriteFigureTable(TOutBuffer& out, const TFigureTable& table, TFormat format) {
    switch (format) {
        case TFormat::Text: WriteFigureTableText(out, table); break;
        case TFormat::Csv: WriteFigureTableCsv(out, table); break;
        case TFormat::Json: WriteFigureTableJson(out, table); break;
    }
}

// What the deck's .meas lines measured, in the calculator's units.
TSimulatedFigures Simulated(const std::map<std::string, double>& measures) {
    // A measure that is absent becomes an empty optional, not 0. The frequency is scaled by 1e-3,
    // so 400000 comes out as 400. The four results are returned by position and must keep the
    // order of TSimulatedFigures.
    const auto find = [&](std::string_view name, double scale) -> std::optional<double> {
        const auto it = measures.find(std::string(name));
        if (it == measures.end()) return std::nullopt;
        return it->second * scale;
    };
    return {find(spice_measure::kAverage, 1), find(spice_measure::kRipple, 1),
            find(spice_measure::kFrequency, 1e-3), find(spice_measure::kDuty, 1)};
}

// The LED current with the two thresholds it turns at, and the LX voltage,
// over the run's last periods.
TChartRequest WaveformChart(const TCliOptions& options, const TDesignRun& run, const TSpiceDeck& deck,
                            const TSimulationRun& simulation) {
    const TDesignState& s = run.Session().State();
    TChartRequest request = ChartRequestOf(options);
    request.xName = "t";
    request.xMeaning = "time";
    request.xUnit = "\u00b5s";
    TChartSeries led{"I_led", "LED current", "A", {}, {}, {}}, high{"I_high", "upper threshold", "A", {}, {}, {}},
        low{"I_low", "lower threshold", "A", {}, {}, {}}, lx{"V_LX", "LX voltage", "V", {}, {}, {}};
    for (std::size_t i = 0; i < simulation.time.size(); ++i) {
        // Seconds become microseconds, the unit windowStart is compared in; samples before the
        // window are left out.
        const double us = simulation.time[i] * 1e6;
        if (us < deck.windowStart) continue;
        request.x.push_back(us);
        led.y.push_back(simulation.ledCurrent[i]);
        // A threshold voltage over the sense resistor gives the current: 0.1 V across 0.2 Ohm is
        // 0.5 A. The value is constant but repeated for each sample, so that each series has as
        // many points as request.x.
        high.y.push_back(s.V_sense_high / s.R_sense);
        low.y.push_back(s.V_sense_low / s.R_sense);
        lx.y.push_back(simulation.lx[i]);
    }
    request.marks.assign(request.x.size(), TPointMark::None);
    request.series = {std::move(led), std::move(high), std::move(low), std::move(lx)};
    char delay[32];
    // Microseconds to nanoseconds: 0.06 is shown as 60.
    std::snprintf(delay, sizeof delay, "%.3g", deck.loopDelay * 1000);
    request.subtitle = "ngspice: V_in " + run.Text(TField::u_in) + " V, V_led_total " + run.Text(TField::u_led) +
                       " V, I_led " + run.Text(TField::i_led) + " A, R_sense " + run.Text(TField::r_sense) +
                       " Ohm, L " + run.Text(TField::Lin) + " \u00b5H, U_f " + run.Text(TField::u_f) +
                       " V, loop delay " + delay + " ns";
    PlanChartAxes(request);
    return request;
}

// The design as the window shows it.
int PrintDesignOnly(const TCliOptions& options, const TDesignRun& run) {
    TOutBuffer out(stdout);
    const TBoxTexts given = options.GivenTexts();
    switch (options.OutputFormat()) {
        case TFormat::Text:
            WriteTextReport(out, run, given);
            if (options.parts) WriteTableText(out, run.Aids());
            break;
        case TFormat::Json: TJsonWriter(out, options.parts, given).Point(run, {}); break;
        case TFormat::Csv:
            TCsvWriter(out, {}, options.parts ? TCsvParts::WithStandardValues : TCsvParts::None, given)
                .Point(run, {});
            break;
    }
    // The report goes out even when the pass faulted; the complaint follows it and the status
    // becomes 1.
    const int status = Finish(out);
    if (!run.Fault().empty()) Complain("arithmetic error in the pass: " + run.Fault());
    return Status(status, !run.Fault().empty(), ChecksObjected(run), options);
}

// --spice, --simulate, --delay: the deck written, the simulation beside the
// calculation, or the delayed figures beside the ideal ones.
int PrintDesignBeyondIdeal(const TCliOptions& options, const TDesignRun& run) {
    const TDesignState& state = run.Session().State();
    // With --delay alone no deck is built, and the empty one passes the notWritten test.
    const TSpiceDeck deck = options.spice.empty() && !options.simulate
                                ? TSpiceDeck{}
                                : WriteSpiceDeck(state, run.Fault(), options.delay);
    if (!deck.notWritten.empty()) {
        Complain(deck.notWritten);
        return 1;
    }
    if (!options.spice.empty()) {
        // Written before the simulation starts, so the deck file remains even if ngspice then
        // fails.
        if (const std::string error = WriteFileAtomically(options.spice, deck.text); !error.empty()) {
            Complain(error);
            return 1;
        }
    }
    if (!options.simulate && !options.delay) return PrintDesignOnly(options, run);
    // With --delay alone nothing above has looked at the fault, and the delayed figures are
    // computed from this state.
    if (!run.Fault().empty()) {
        Complain("arithmetic error in the pass: " + run.Fault());
        return 1;
    }
    std::optional<TDelayedFigures> delayed;
    if (options.delay) delayed = ComputeDelayedFigures(state, *options.delay);
    TFigureTable table;
    if (options.simulate) {
        // The second argument is true only when a chart follows, the one place here that reads the
        // waveforms.
        const TSimulationRun simulation = RunNgspice(deck.text, !options.chart.empty());
        if (!simulation.error.empty()) {
            Complain(simulation.error);
            return 1;
        }
        // Drawn before the table is written, so a failed chart leaves stdout empty.
        if (!options.chart.empty()) {
            if (const std::string error = DrawChart(WaveformChart(options, run, deck, simulation)); !error.empty()) {
                Complain(error);
                return 1;
            }
        }
        table = SimulationTable(state, delayed ? &*delayed : nullptr, Simulated(simulation.measures));
    } else {
        // delayed holds a value here: without --simulate, the early return above has let only
        // --delay through.
        table = DelayTable(state, *delayed);
    }
    TOutBuffer out(stdout);
    WriteFigureTable(out, table, options.OutputFormat());
    return Status(Finish(out), false, ChecksObjected(run), options);
}

}  // namespace

int PrintDesign(const TCliOptions& options) {
    TDesignRun run;
    run.Run(options.BoxTexts());
    if (!options.spice.empty() || options.simulate || options.delay) return PrintDesignBeyondIdeal(options, run);
    return PrintDesignOnly(options, run);
}

int PrintSweep(const TCliOptions& options) {
    TDesignRun run;
    TOutBuffer out(stdout);
    const std::unique_ptr<TPointSink> rows = RowSink(options, out);
    // A single faulted point is enough to make the status 1.
    const TSweepTotals totals = RunSweep(run, options.BoxTexts(), options.sweeps, *rows);
    return Status(Finish(out), totals.faults > 0, totals.checked > 0, options);
}

int DrawSweepChart(const TCliOptions& options) {
    TChartRequest request = ChartRequestOf(options);
    TChartCollector chart(request, options.sweeps[0].Box(), options.plot, options.BoxTexts());

    // With --format the rows go to stdout as well.
    TDesignRun run;
    TOutBuffer out(stdout);
    std::unique_ptr<TPointSink> rows;
    // Declared after chart and rows, so it is destroyed before the sinks it refers to; sink points
    // into it during the sweep.
    std::optional<TBothSinks> both;
    TPointSink* sink = &chart;
    // Asks for the option itself, since OutputFormat gives a format even when none was typed.
    if (options.format) {
        rows = RowSink(options, out);
        sink = &both.emplace(chart, *rows);
    }
    const TSweepTotals totals = RunSweep(run, options.BoxTexts(), options.sweeps, *sink);
    // Rows lost on stdout stopped the sweep: its chart would be cut short.
    if (Finish(out) != 0) return 1;
    // Has to follow the sweep, which fills the request through the collector.
    PlanChartAxes(request);
    int status = 0;
    if (const std::string error = DrawChart(request); !error.empty()) {
        Complain(error);
        status = 1;
    }
    return Status(status, totals.faults > 0, totals.checked > 0, options);
}
