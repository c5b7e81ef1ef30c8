#include "commands.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "chart_collector.h"
#include "chart_loader.h"
#include "csv_writer.h"
#include "json_writer.h"
#include "parts_writer.h"
#include "sweep.h"
#include "text_writer.h"

namespace {

void Complain(const std::string& text) { std::fprintf(stderr, "mic3201calc-cli: %s\n", text.c_str()); }

// 1 when stdout refused the output.
int Finish(TOutBuffer& out) {
    out.Flush();
    if (!out.Failed()) return 0;
    Complain("cannot write to standard output");
    return 1;
}

// The rows of a sweep on stdout; csv writes its header at once.
std::unique_ptr<TPointSink> RowSink(const TCliOptions& options, TOutBuffer& out) {
    if (options.OutputFormat() == TFormat::Json)
        return std::make_unique<TJsonWriter>(out, options.parts);
    std::vector<TField> swept;
    for (const TSweepRange& range : options.sweeps) swept.push_back(range.Box());
    // A row of a sweep has room for the part stress; the standard values are
    // lists, in json only.
    return std::make_unique<TCsvWriter>(out, swept, options.parts ? TCsvParts::Stress : TCsvParts::None);
}

// Hands each point to both the rows on stdout and the chart.
class TBothSinks : public TPointSink {
public:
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

int PrintText(std::string_view text) {
    TOutBuffer out(stdout);
    out.Put(text);
    return Finish(out);
}

int PrintDesign(const TCliOptions& options) {
    TDesignRun run;
    run.Run(options.BoxTexts());
    TOutBuffer out(stdout);
    switch (options.OutputFormat()) {
        case TFormat::Text:
            WriteTextReport(out, run);
            if (options.parts) WritePartsText(out, run, AidsOf(run));
            break;
        case TFormat::Json: TJsonWriter(out, options.parts).Point(run, {}); break;
        case TFormat::Csv:
            TCsvWriter(out, {}, options.parts ? TCsvParts::WithStandardValues : TCsvParts::None)
                .Point(run, {});
            break;
    }
    const int status = Finish(out);
    if (run.Fault().empty()) return status;
    std::fprintf(stderr, "%s\n", run.Fault().c_str());  // the error box's text
    return 1;
}

int PrintSweep(const TCliOptions& options) {
    TDesignRun run;
    TOutBuffer out(stdout);
    const std::unique_ptr<TPointSink> rows = RowSink(options, out);
    const TSweepTotals totals = RunSweep(run, options.BoxTexts(), options.sweeps, *rows);
    const int status = Finish(out);
    return totals.faults > 0 ? 1 : status;
}

int DrawSweepChart(const TCliOptions& options) {
    TChartRequest request;
    request.path = options.chart;
    request.width = options.width;
    request.height = options.height;
    TChartCollector chart(request, options.sweeps[0].Box(), options.plot, options.BoxTexts());

    // With --format the rows go to stdout as well.
    TDesignRun run;
    TOutBuffer out(stdout);
    std::unique_ptr<TPointSink> rows;
    std::optional<TBothSinks> both;
    TPointSink* sink = &chart;
    if (options.format) {
        rows = RowSink(options, out);
        sink = &both.emplace(chart, *rows);
    }
    const TSweepTotals totals = RunSweep(run, options.BoxTexts(), options.sweeps, *sink);
    // Rows lost on stdout stopped the sweep: its chart would be cut short.
    if (Finish(out) != 0) return 1;
    int status = 0;
    if (const std::string error = DrawChart(request); !error.empty()) {
        Complain(error);
        status = 1;
    }
    return totals.faults > 0 ? 1 : status;
}
