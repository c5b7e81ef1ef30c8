// The page's tolerance panel: the spreads read around the design the window
// shows (or, in a worker, around the point the page sends), the worst case as
// the command line's JSON, and Monte Carlo in steps so that a run reports
// progress and can stop between steps.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <emscripten/emscripten.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "json_string.h"
#include "monte_carlo.h"
#include "page_session.h"
#include "tolerance.h"
#include "tolerance_json.h"
#include "tolerance_spread.h"

namespace {

std::string answer;
TTolerances tolerances;
std::optional<TWorstCase> worstCase;
// A run goes on over the spreads and design it started with, whatever worst
// case the page computes meanwhile.
TMonteCarloRequest request;
TTolerances runTolerances;
std::unique_ptr<TMonteCarloRun> run;


void PutError(int quantity, const std::string& error) {
    answer = "{\"error\":{\"quantity\":";
    WriteJsonString(Facts(static_cast<TQuantity>(quantity)).symbol, [](std::string_view p) { answer += p; });
    answer += ",\"text\":";
    WriteJsonString(error, [](std::string_view p) { answer += p; });
    answer += "}}";
}

// The spreads' texts read around a nominal point, kept with the worst case
// over them for the Monte Carlo that follows; the answer as mic_tol_worst_case
// gives it.
const char* WorstCaseAt(const TDesignPoint& nominal, std::string_view spreads) {
    tolerances = {};
    worstCase.reset();
    std::string_view rest = spreads;
    bool any = false;
    for (int q = 0; q < kQuantityCount; ++q) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view text = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (text.find_first_not_of(' ') == std::string_view::npos) continue;
        const TSpreadOrError spread = ReadSpread(static_cast<TQuantity>(q), text, nominal[q]);
        if (!spread.spread) {
            PutError(q, spread.error);
            return answer.c_str();
        }
        tolerances[q] = spread.spread;
        any = true;
    }
    if (!any) return "{\"worst_case\":null}";
    worstCase = ComputeWorstCase(nominal, tolerances);
    answer.clear();
    WorstCaseJson(*worstCase, answer);
    return answer.c_str();
}

}  // namespace

extern "C" {

// The nine quantities' symbols and units, one call each (0..8).
EMSCRIPTEN_KEEPALIVE const char* mic_tol_symbol(int q) {
    return q >= 0 && q < kQuantityCount ? Facts(static_cast<TQuantity>(q)).symbol.data() : "";
}
EMSCRIPTEN_KEEPALIVE const char* mic_tol_unit(int q) {
    static std::string unit;
    unit = q >= 0 && q < kQuantityCount ? std::string(Facts(static_cast<TQuantity>(q)).unit) : "";
    return unit.c_str();
}

// Spreads, one per quantity in order, separated by newlines (an empty line
// leaves its quantity fixed), read around the design the window shows, then
// the worst case as JSON; {"error":{"quantity","text"}} for a spread that
// cannot be read; {"worst_case":null} without any spread.
EMSCRIPTEN_KEEPALIVE const char* mic_tol_worst_case(const char* spreads) {
    return WorstCaseAt(PointOf(ShownDesign().State()), spreads);
}

// The same around an explicit nominal point, nine values in quantity order:
// for a Monte Carlo worker, which has no window of its own.
EMSCRIPTEN_KEEPALIVE const char* mic_tol_worst_case_at(const double* nominal, const char* spreads) {
    TDesignPoint point;
    std::copy_n(nominal, kQuantityCount, point.begin());
    return WorstCaseAt(point, spreads);
}

// The nominal point of the last worst case, nine values in quantity order,
// so that a worker computes the same worst case; null without one.
EMSCRIPTEN_KEEPALIVE const double* mic_tol_nominal() { return worstCase ? worstCase->nominal.data() : nullptr; }

// Starts Monte Carlo over the last worst case: count designs, the seed,
// normal draws or uniform, the yield's ±% on the actual current (below 0:
// none) and the frequency's band in kHz. Returns 0, or -1 without a worst case.
EMSCRIPTEN_KEEPALIVE int mic_mc_start(double count, double seed, int normal, double currentPercent,
                                      double fLowKHz, double fHighKHz) {
    if (!worstCase) return -1;
    request = {};
    request.count = static_cast<long long>(count);
    request.seed = static_cast<std::uint64_t>(seed);
    request.distribution = normal ? TDistribution::Normal : TDistribution::Uniform;
    if (currentPercent >= 0)
        request.limits.push_back(LimitByPercent(*FigureByName("I_led_actual"), currentPercent, *worstCase));
    TYieldLimit band = FrequencyBand();
    band.low = fLowKHz;
    band.high = fHighKHz;
    request.limits.push_back(band);
    runTolerances = tolerances;
    run = std::make_unique<TMonteCarloRun>(*worstCase, request);
    return 0;
}

// Up to `designs` more designs; returns how many are drawn in all.
EMSCRIPTEN_KEEPALIVE double mic_mc_step(double designs) {
    return run ? static_cast<double>(run->Run(static_cast<long long>(designs))) : 0;
}

// The run so far as the command line's JSON, with each figure's histogram
// under "histograms" (low, high, counts) for the panel's chart.
EMSCRIPTEN_KEEPALIVE const char* mic_mc_result() {
    if (!run) return "null";
    const TMonteCarloResult result = run->Result();
    answer.clear();
    MonteCarloJson(result, request, runTolerances, answer);
    while (answer.ends_with('\n')) answer.pop_back();
    answer.pop_back();  // the closing brace of the whole
    answer += ",\"histograms\":{";
    bool first = true;
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureStatistics& s = result.figures[f];
        if (!s.count || s.histogram.empty()) continue;
        answer += first ? "" : ",";
        first = false;
        WriteJsonString(FigureFacts(f).name, [](std::string_view p) { answer += p; });
        answer += ":{\"low\":" + std::to_string(s.histogramLow) + ",\"high\":" + std::to_string(s.histogramHigh) +
                  ",\"counts\":[";
        for (std::size_t b = 0; b < s.histogram.size(); ++b)
            answer += (b ? "," : "") + std::to_string(s.histogram[b]);
        answer += "]}";
    }
    answer += "},\"hash\":\"" + std::to_string(result.hash) + "\"}";
    return answer.c_str();
}

}  // extern "C"
