// The page's tolerance panel: the spreads read around the design the window
// shows, the worst case as the command line's JSON, and Monte Carlo in steps
// so the page stays responsive and can stop a run between steps.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "json_string.h"
#include "monte_carlo.h"
#include "page_session.h"
#include "tolerance.h"
#include "tolerance_json.h"

namespace {

std::string answer;
TTolerances tolerances;
std::optional<TWorstCase> worstCase;
// A run goes on over the spreads and design it started with, whatever worst
// case the page computes meanwhile.
TMonteCarloRequest request;
TTolerances runTolerances;
std::unique_ptr<TMonteCarloRun> run;

// The design the window shows; before the first pass, the start-up design
// after Enter (its results only a pass computes).
TDesignPoint ShownPoint() {
    if (PagePassFault()) return PointOf(PageSession().State());
    TDesignSession startUp = PageSession();
    startUp.PressEnter();
    return PointOf(startUp.State());
}

std::optional<double> Number(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // Decimal digits only (no hex, no inf); the page's C library reads them
    // with the full stop whatever the browser's language.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool StripPlusMinus(std::string_view& text) {
    for (std::string_view sign : {"±", "+-", "+/-"})
        if (text.starts_with(sign)) {
            text.remove_prefix(sign.size());
            return true;
        }
    return false;
}

// One spread as the panel's box gives it, in the quantity's own unit:
// 1%, ±20%, ±0.5, 10.8:13.2. A mistake is one line in words.
TSpreadOrError ReadSpread(std::string_view text, double nominal) {
    constexpr std::string_view kExpected = "expected ±x%, ±x or MIN:MAX";
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        const auto low = Number(text.substr(0, colon));
        const auto high = Number(text.substr(colon + 1));
        if (!low || !high) return {std::nullopt, std::string(kExpected)};
        return SpreadByRange(nominal, *low, *high);
    }
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        StripPlusMinus(text);
        const auto percent = Number(text);
        if (!percent) return {std::nullopt, std::string(kExpected)};
        return SpreadByPercent(nominal, *percent);
    }
    if (StripPlusMinus(text))
        if (const auto deviation = Number(text)) return SpreadByDeviation(nominal, *deviation);
    return {std::nullopt, std::string(kExpected)};
}

void PutError(int quantity, const std::string& error) {
    answer = "{\"error\":{\"quantity\":";
    WriteJsonString(Facts(static_cast<TQuantity>(quantity)).symbol, [](std::string_view p) { answer += p; });
    answer += ",\"text\":";
    WriteJsonString(error, [](std::string_view p) { answer += p; });
    answer += "}}";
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
    const TDesignPoint nominal = ShownPoint();
    tolerances = {};
    worstCase.reset();
    std::string_view rest = spreads;
    bool any = false;
    for (int q = 0; q < kQuantityCount; ++q) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view text = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (text.find_first_not_of(' ') == std::string_view::npos) continue;
        const TSpreadOrError spread = ReadSpread(text, nominal[q]);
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
