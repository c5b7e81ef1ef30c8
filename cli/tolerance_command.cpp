/*
 * Runs a tolerance study from the command line: it computes the nominal design, reads the spreads
 * around it, finds the worst case and, when asked, draws random designs and judges them against
 * yield limits. PrintToleranceStudy drives these steps in that order, because the limits and the
 * random run both need the worst case. The writers for text and CSV append to one string, which
 * goes to standard output only at the end. Bad option text is thrown as TUsageError by the readers
 * and caught in PrintToleranceStudy.
 */
#include "tolerance_command.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "chart_collector.h"
#include "chart_loader.h"
#include "design_run.h"
#include "field_names.h"
#include "monte_carlo.h"
#include "quoted_argument.h"
#include "tolerance_json.h"
#include "tolerance_spread.h"

namespace {

// Because this does not return, callers may use an optional right after testing it and calling
// Fail. The whole option text is quoted, so the user can find the faulty item.
[[noreturn]] void Fail(std::string_view option, std::string_view text, std::string_view why) {
    throw TUsageError(std::string(option) + " " + QuotedArgument(text) + ": " + std::string(why));
}

// The cast from TField needs the boxes to have the same numbers in TQuantity; the quantities after
// them are searched by name here.
std::optional<TQuantity> QuantityCalled(std::string_view name) {
    if (const std::optional<TField> box = FieldCalled(name, TFieldKind::Boxes))
        return static_cast<TQuantity>(static_cast<int>(*box));
    for (int i = kInputBoxCount; i < kQuantityCount; ++i)
        if (NameKey(name) == NameKey(Facts(static_cast<TQuantity>(i)).name)) return static_cast<TQuantity>(i);
    return std::nullopt;
}

// 20k as a frequency in kHz is 20; a bare number is in the figure's unit.
double FigureValue(std::string_view option, std::string_view whole, int figure, std::string_view text) {
    const std::string_view unit = FigureFacts(figure).unit;
    // Takes the longest run of characters that can occur in a number without checking their order;
    // SpreadNumber then decides whether they form one.
    std::size_t numberEnd = 0;
    while (numberEnd < text.size() && (std::isdigit(static_cast<unsigned char>(text[numberEnd])) ||
                                       text[numberEnd] == '.' || text[numberEnd] == '-' ||
                                       text[numberEnd] == 'e' || text[numberEnd] == 'E' || text[numberEnd] == '+'))
        ++numberEnd;
    const std::optional<double> number = SpreadNumber(text.substr(0, numberEnd));
    if (!number) Fail(option, whole, QuotedArgument(text) + " is not a number");
    std::string_view rest = text.substr(numberEnd);
    // A bare number or the figure's own unit needs no conversion, and returning here keeps the k
    // of kHz from being read as a prefix typed by the user.
    if (rest.empty() || rest == unit) return *number;
    double prefix = 1;
    static constexpr std::pair<std::string_view, double> kPrefixes[] = {
        {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6}, {"µ", 1e-6}, {"m", 1e-3}, {"k", 1e3}, {"M", 1e6}};
    bool found = false;
    // Prefixes are matched with their case, since m and M are a factor of 1e9 apart. No prefix in
    // the table begins with another, so their order does not matter.
    for (const auto& [p, scale] : kPrefixes)
        if (rest.starts_with(p)) {
            prefix = scale;
            rest.remove_prefix(p.size());
            found = true;
            break;
        }
    // The figure's unit scale against its base unit: kHz is 1e3 Hz, µs 1e-6 s.
    double unitScale = 1;
    std::string_view base = unit;
    // The length test keeps a unit that is itself a single prefix letter from being stripped to
    // nothing.
    for (const auto& [p, scale] : kPrefixes)
        if (unit.size() > p.size() && unit.starts_with(p)) {
            unitScale = scale;
            base = unit.substr(p.size());
            break;
        }
    if (!found || (!rest.empty() && NameKey(rest) != NameKey(base)))
        Fail(option, whole, QuotedArgument(text) + " is not a value in " + std::string(unit));
    // The typed value goes to the base unit and from there to the figure's: 500mV for a figure in
    // V is 500 * 1e-3 / 1 = 0.5, and 20k for one in kHz is 20 * 1e3 / 1e3 = 20.
    return *number * prefix / unitScale;
}

// Reads a comma-separated list of limits, each a percentage or a pair of bounds. Several limits on
// one figure are all kept. An empty text leaves just the default frequency band.
std::vector<TYieldLimit> ReadYield(std::string_view text, const TWorstCase& wc) {
    std::vector<TYieldLimit> limits;
    bool frequencyGiven = false;
    // The comparison includes the text's size, so a trailing comma yields one more, empty item,
    // which is refused for lacking an equals sign. Without a trailing comma start ends up one past
    // the size and the loop stops.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view item = text.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) Fail("--yield", text, "expected NAME=±x% or NAME=MIN:MAX");
        const std::string_view name = item.substr(0, equals);
        std::optional<int> figure;
        for (int f = 0; f < kFigureCount; ++f)
            if (NameKey(name) == NameKey(FigureFacts(f).name) || NameKey(name) == NameKey(FigureFacts(f).symbol))
                figure = f;
        if (!figure) Fail("--yield", text, QuotedArgument(name) + " is no result or part stress figure");
        // Checked before the item is added, so exactly kMaxYieldLimits typed limits are still
        // accepted.
        if (limits.size() == kMaxYieldLimits) Fail("--yield", text, "too many limits");
        std::string_view limitText = item.substr(equals + 1);
        if (limitText.ends_with('%')) {
            limitText.remove_suffix(1);
            StripPlusMinus(limitText);
            const std::optional<double> percent = SpreadNumber(limitText);
            if (!percent || *percent < 0) Fail("--yield", text, "a percentage must be a number of 0 or more");
            limits.push_back(LimitByPercent(*figure, *percent, wc));
        } else {
            const std::size_t colon = limitText.find(':');
            if (colon == std::string_view::npos) Fail("--yield", text, "expected NAME=±x% or NAME=MIN:MAX");
            const double low = FigureValue("--yield", text, *figure, limitText.substr(0, colon));
            const double high = FigureValue("--yield", text, *figure, limitText.substr(colon + 1));
            // Equal bounds pass; only a reversed pair is refused, after both ends are in the
            // figure's unit.
            if (low > high) Fail("--yield", text, "a limit has its minimum above its maximum");
            limits.push_back({*figure, low, high});
        }
        frequencyGiven |= limits.back().figure == FrequencyBand().figure;
    }
    // A typed limit on the same figure takes the place of the default band; otherwise the band is
    // added, so the returned list is not empty.
    if (!frequencyGiven) limits.push_back(FrequencyBand());
    return limits;
}

// Without a format or precision, to_chars writes the shortest digits that read back as the same
// double, whatever the locale. That takes at most 24 characters, so the buffer suffices; an error
// would give an empty string.
std::string Full(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
}

// Quotes a field and doubles each quote inside it, so commas and quotes in the text do not split
// the column.
std::string Csv(std::string_view text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Lists only the quantities that have a spread, in the order of TQuantity rather than the order
// typed.
std::string SpreadsInWords(const TTolerances& t) {
    std::string text;
    for (int i = 0; i < kQuantityCount; ++i) {
        if (!t[i]) continue;
        const auto q = static_cast<TQuantity>(i);
        if (!text.empty()) text += ", ";
        text.append(Facts(q).symbol).append(" ").append(QuantityText(q, t[i]->low)).append(" to ")
            .append(QuantityText(q, t[i]->high));
    }
    return text;
}

void WorstCaseText(const TWorstCase& wc, std::string& out) {
    out += "Worst case over " + SpreadsInWords(wc.tolerances) + "\n";
    out += std::to_string(wc.corners) + " corners, " + std::to_string(wc.designsTyped) +
           " designs typed; * marks a design the checks corrected or flagged\n";
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureFacts facts = FigureFacts(f);
        const TFigureRange& r = wc.ranges[f];
        char line[160];
        if (!r.computed) {
            // The symbol is copied into a string because %s needs a terminating zero, which a
            // string_view does not promise. The copy lives until the call has finished.
            std::snprintf(line, sizeof line, "  %-24s not computed\n", std::string(facts.symbol).c_str());
            out += line;
            continue;
        }
        // Minimum, nominal and maximum, in this order. Where no * applies a blank is printed
        // instead, so the columns after it keep their place.
        std::snprintf(line, sizeof line, "  %-24s %14s%s %14s %14s%s\n", std::string(facts.symbol).c_str(),
                      FigureText(f, r.min.value).c_str(), r.min.objected ? "*" : " ",
                      wc.nominalDesign.computed ? FigureText(f, wc.nominalDesign.figures[f]).c_str() : "-",
                      FigureText(f, r.max.value).c_str(), r.max.objected ? "*" : " ");
        // An unmarked maximum leaves a blank before the line break; both are stripped and the
        // break is put back.
        std::string_view shown = line;
        while (shown.ends_with(' ') || shown.ends_with('\n')) shown.remove_suffix(1);
        out.append(shown).append("\n");
        out += "      min at " + DescribePoint(r.min.at, wc.tolerances) + "\n";
        out += "      max at " + DescribePoint(r.max.at, wc.tolerances) + "\n";
    }
    out += "Corners the checks corrected or that failed: " + std::to_string(wc.failingCorners.size()) +
           " of " + std::to_string(wc.corners) + "\n";
    // Each failing corner is followed by its own messages, indented below the point where it
    // occurred.
    for (const TFinding& finding : wc.failingCorners) {
        out += "  at " + DescribePoint(finding.at, wc.tolerances) + "\n";
        for (const std::string& line : finding.messages) out += "      " + line + "\n";
    }
}

// One row per figure, its fields in the order of the header. Values appear twice: in full for
// calculation, and as the text shown to people.
void WorstCaseCsv(const TWorstCase& wc, std::string& out) {
    out += "figure,unit,min,nominal,max,min_text,nominal_text,max_text,min_at,max_at,min_inside,max_inside,"
           "min_corrected,max_corrected\n";
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureFacts facts = FigureFacts(f);
        const TFigureRange& r = wc.ranges[f];
        out += std::string(facts.name) + "," + Csv(facts.unit) + ",";
        // The figure keeps its row, with the fields after the unit left empty.
        if (!r.computed) {
            out += ",,,,,,,,,,,\n";
            continue;
        }
        // The nominal design can lack figures although the corners have them, so its two fields
        // are emptied on their own.
        const bool nominal = wc.nominalDesign.computed;
        out += Full(r.min.value) + "," + (nominal ? Full(wc.nominalDesign.figures[f]) : "") + "," +
               Full(r.max.value) + "," + Csv(FigureText(f, r.min.value)) + "," +
               (nominal ? Csv(FigureText(f, wc.nominalDesign.figures[f])) : "") + "," +
               Csv(FigureText(f, r.max.value)) + "," + Csv(DescribePoint(r.min.at, wc.tolerances)) + "," +
               Csv(DescribePoint(r.max.at, wc.tolerances)) + "," + (r.min.inside ? "true" : "false") + "," +
               (r.max.inside ? "true" : "false") + "," + (r.min.objected ? "true" : "false") + "," +
               (r.max.objected ? "true" : "false") + "\n";
    }
}

// The request must be the one the result was computed from: the limits, their counts and the
// failure reasons are matched by position.
void MonteCarloText(const TMonteCarloResult& mc, const TMonteCarloRequest& request, const TTolerances& t,
                    std::string& out) {
    char line[200];
    out += "Monte Carlo over " + SpreadsInWords(t) + "\n";
    std::snprintf(line, sizeof line, "%lld designs, %s, seed %llu\n", mc.count,
                  request.distribution == TDistribution::Normal ? "normal (spread = ±3 sigma)" : "uniform",
                  static_cast<unsigned long long>(request.seed));
    out += line;
    std::snprintf(line, sizeof line, "Yield %.2f %% (%lld of %lld)\n", 100 * mc.Yield(), mc.passed, mc.count);
    out += line;
    out += "Failing, by reason (a design may have several):\n";
    // A design counts under each reason that applies to it, so these numbers can add up to more
    // than the failed designs.
    out += "  checks corrected or flagged a value: " + std::to_string(mc.checks) + "\n";
    out += "  arithmetic error: " + std::to_string(mc.arithmetic) + "\n";
    for (std::size_t i = 0; i < request.limits.size(); ++i)
        out += "  " + YieldLimitText(request.limits[i]) + ": " + std::to_string(mc.outsideLimit[i]) + "\n";
    std::snprintf(line, sizeof line, "  %-22s %13s %11s %13s %13s %13s %13s %13s\n", "figure", "mean", "sigma",
                  "1 %", "5 %", "50 %", "95 %", "99 %");
    out += line;
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureStatistics& s = mc.figures[f];
        // A figure that no design produced has no statistics to print; the CSV keeps its row
        // instead.
        if (s.count == 0) continue;
        char sigma[32];
        std::snprintf(sigma, sizeof sigma, "%.3g %s", s.sigma, std::string(FigureFacts(f).unit).c_str());
        // The five percentiles are stored in the order of the headings above: 1, 5, 50, 95 and 99
        // %.
        std::snprintf(line, sizeof line, "  %-22s %13s %11s %13s %13s %13s %13s %13s\n",
                      std::string(FigureFacts(f).symbol).c_str(), FigureText(f, s.mean).c_str(), sigma,
                      FigureText(f, s.percentiles[0]).c_str(), FigureText(f, s.percentiles[1]).c_str(),
                      FigureText(f, s.percentiles[2]).c_str(), FigureText(f, s.percentiles[3]).c_str(),
                      FigureText(f, s.percentiles[4]).c_str());
        out += line;
    }
    if (!mc.firstFailures.empty()) out += "First failing designs:\n";
    // The index counts from 0 and is shown from 1.
    for (const TFailedDesign& failed : mc.firstFailures)
        out += "  #" + std::to_string(failed.index + 1) + " at " + DescribePoint(failed.at, t) + ": " +
               FailReasons(failed.reasons, request.limits) + "\n";
}

void MonteCarloCsv(const TMonteCarloResult& mc, std::string& out) {
    out += "figure,unit,count,mean,sigma,min,p1,p5,p50,p95,p99,max\n";
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureStatistics& s = mc.figures[f];
        out += std::string(FigureFacts(f).name) + "," + Csv(FigureFacts(f).unit) + "," + std::to_string(s.count);
        // The order of this list must follow the header after the count column. With a count of 0
        // the fields stay empty, so that no zero is taken for a result.
        for (double x : {s.mean, s.sigma, s.min, s.percentiles[0], s.percentiles[1], s.percentiles[2],
                         s.percentiles[3], s.percentiles[4], s.max})
            out += "," + (s.count ? Full(x) : std::string());
        out += "\n";
    }
}

// The histogram of one result as a chart of the sweeps' kind: the count of
// designs per bin over the figure, drawn as steps (each bin's two edges).
TChartRequest Histogram(const TCliOptions& options, const TMonteCarloResult& mc, const TMonteCarloRequest& request,
                        const TTolerances& t) {
    const TField field = options.plot.empty() ? TField::f_mic3201 : options.plot.front();
    // Figures are numbered from the first result on, so the plotted field must be a result; a box
    // would give a negative index.
    const int f = static_cast<int>(field) - kInputBoxCount;
    const TFigureStatistics& s = mc.figures[f];
    TChartRequest chart = ChartRequestOf(options);
    char subtitle[200];
    std::snprintf(subtitle, sizeof subtitle, "%lld designs, %s, seed %llu; yield %.2f %%; ", mc.count,
                  request.distribution == TDistribution::Normal ? "normal" : "uniform",
                  static_cast<unsigned long long>(request.seed), 100 * mc.Yield());
    chart.subtitle = subtitle + SpreadsInWords(t);
    chart.xName = std::string(Facts(field).symbol);
    chart.xMeaning = std::string(Facts(field).meaning);
    chart.xUnit = std::string(Facts(field).unit);
    constexpr int kMerged = 4;  // 64 bars: readable at any size
    TChartSeries counts{"designs per bin", "", "", {}, {}, {}};
    // The width of one merged bar. With 256 bins from 0 to 128 a bin is 0.5 wide and a bar 2, so
    // the bar starting at bin 4 has its left edge at 2.
    const double width = (s.histogramHigh - s.histogramLow) / kHistogramBins * kMerged;
    for (int bin = 0; bin < kHistogramBins; bin += kMerged) {
        long long count = 0;
        // kHistogramBins must be a multiple of kMerged, or the last bar would read past the
        // histogram. An empty histogram gives bars of height 0.
        for (int k = 0; k < kMerged; ++k) count += s.histogram.empty() ? 0 : s.histogram[bin + k];
        const double left = s.histogramLow + (bin / kMerged) * width;
        // Both edges get the same count, and the right edge of one bar meets the left edge of the
        // next, which draws the vertical step. The x values, counts and marks grow together, one
        // entry per point.
        for (double x : {left, left + width}) {
            chart.x.push_back(x);
            counts.y.push_back(static_cast<double>(count));
            chart.marks.push_back(TPointMark::None);
        }
    }
    chart.series.push_back(std::move(counts));
    // Comes last, once the chart holds its points and its series.
    PlanChartAxes(chart);
    return chart;
}

}  // namespace

// Reads one spread per item and stops with a TUsageError at the first bad one. Quantities not
// mentioned stay without a spread.
TTolerances ReadTolerances(const std::vector<std::string>& given, const TDesignPoint& nominal) {
    TTolerances tolerances;
    for (const std::string& whole : given) {
        const std::size_t equals = whole.find('=');
        if (equals == std::string::npos) Fail("--tolerance", whole, "expected NAME=SPREAD");
        const std::string_view name = std::string_view(whole).substr(0, equals);
        const std::optional<TQuantity> q = QuantityCalled(name);
        if (!q)
            Fail("--tolerance", whole,
                 QuotedArgument(name) + " is no box nor V_sense_high, V_sense_low or R_switch");
        const int i = static_cast<int>(*q);
        // The test is on the quantity, not the spelling, so two ways of writing one name also
        // count as twice.
        if (tolerances[i]) Fail("--tolerance", whole, std::string(Facts(*q).symbol) + " is given a spread twice");
        const TSpreadOrError spread = ReadSpread(*q, std::string_view(whole).substr(equals + 1), nominal[i]);
        if (!spread.spread) Fail("--tolerance", whole, spread.error);
        tolerances[i] = spread.spread;
    }
    return tolerances;
}

// Returns 0 on success, 1 when the design, the chart or the output fails, and 2 when an option is
// wrong.
int PrintToleranceStudy(const TCliOptions& options) {
    TDesignRun run;
    run.Run(options.BoxTexts());
    // Checked before the nominal point is taken, since the spreads and the worst case build on it.
    if (!run.Fault().empty()) {
        std::fprintf(stderr, "mic3201calc-cli: arithmetic error in the pass: %s\n", run.Fault().c_str());
        return 1;
    }
    const TDesignPoint nominal = PointOf(run.Session().State());
    // The report is collected here first, so a wrong yield limit found after the worst case was
    // written leaves standard output empty.
    std::string out;
    try {
        const TTolerances tolerances = ReadTolerances(options.tolerances, nominal);
        // Computed even when only the random run is wanted, because the percentage limits and
        // RunMonteCarlo take it as input.
        const TWorstCase wc = ComputeWorstCase(nominal, tolerances);
        const TFormat format = options.format.value_or(TFormat::Text);
        if (options.worstCase) {
            if (format == TFormat::Text) WorstCaseText(wc, out);
            else if (format == TFormat::Csv) WorstCaseCsv(wc, out);
            else WorstCaseJson(wc, out);
        }
        if (options.monteCarlo > 0) {
            TMonteCarloRequest request{options.monteCarlo, options.seed,
                                       options.normal ? TDistribution::Normal : TDistribution::Uniform,
                                       ReadYield(options.yield, wc)};
            const TMonteCarloResult mc = RunMonteCarlo(wc, request);
            if (!options.chart.empty()) {
                if (const std::string error = DrawChart(Histogram(options, mc, request, tolerances));
                    !error.empty()) {
                    std::fprintf(stderr, "mic3201calc-cli: %s\n", error.c_str());
                    return 1;
                }
                if (!options.format) return 0;  // as a sweep's chart: stdout only when asked
            }
            if (format == TFormat::Text) MonteCarloText(mc, request, tolerances, out);
            else if (format == TFormat::Csv) MonteCarloCsv(mc, out);
            else MonteCarloJson(mc, request, tolerances, out);
        }
    } catch (const TUsageError& error) {
        // A message ending in a question mark gets no full stop after it.
        std::fprintf(stderr, "mic3201calc-cli: %s%s Try 'mic3201calc-cli --help'.\n", error.what(),
                     std::string_view(error.what()).ends_with('?') ? "" : ".");
        return 2;
    }
    // Standard output may be buffered, so a full disk can show only at the flush; both results are
    // tested.
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "mic3201calc-cli: cannot write to standard output\n");
        return 1;
    }
    return 0;
}
