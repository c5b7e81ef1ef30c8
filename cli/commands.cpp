#include "commands.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <tuple>

#include "chart_collector.h"
#include "chart_loader.h"
#include "csv_writer.h"
#include "json_writer.h"
#include "sweep.h"
#include "table_text.h"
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
    if (faulted) return 1;
    if (written != 0) return written;
    return options.strict && checksObjected ? 3 : 0;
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
    const int status = Finish(out);
    if (!run.Fault().empty()) Complain("arithmetic error in the pass: " + run.Fault());
    return Status(status, !run.Fault().empty(), ChecksObjected(run), options);
}

int PrintSweep(const TCliOptions& options) {
    TDesignRun run;
    TOutBuffer out(stdout);
    const std::unique_ptr<TPointSink> rows = RowSink(options, out);
    const TSweepTotals totals = RunSweep(run, options.BoxTexts(), options.sweeps, *rows);
    return Status(Finish(out), totals.faults > 0, totals.checked > 0, options);
}

int DrawSweepChart(const TCliOptions& options) {
    TChartRequest request;
    request.path = options.chart;
    request.width = options.width;
    request.height = options.height;
    request.logY = options.logY;
    if (options.yRange) {
        request.fixedY = true;
        std::tie(request.yMin, request.yMax) = *options.yRange;
    }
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
    return Status(status, totals.faults > 0, totals.checked > 0, options);
}
