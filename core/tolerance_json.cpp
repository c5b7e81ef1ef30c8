/*
 * Writes the results of a worst-case search and of a Monte Carlo run as JSON, appended to the
 * caller's string and closed with a newline. The text is joined piece by piece, so each loop
 * places its own commas and each function closes the brackets it opened. Numbers go through Full
 * and strings through Json; points and extremes have helpers of their own. Figures without a
 * result become null, so their names remain in the output.
 */
#include "tolerance_json.h"

#include <charconv>
#include <cstdlib>

#include "json_string.h"
#include "spice_number.h"

namespace {

// A value in its shortest form that reads back to the same double. The
// WebAssembly build's C++ library has no std::to_chars for doubles: there the
// fewest of 15 to 17 digits that read back, the same double in JSON.
std::string Full(double value) {
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the two pointers. On an
    // error it comes out empty.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc() ? end : buffer);
#else
    std::string text;
    // 0.1 reads back at 15 digits; the double of 0.1 + 0.2 needs 17, as 0.30000000000000004.
    // Seventeen are enough for any finite double.
    for (int digits = 15; digits <= 17; ++digits) {
        text = GeneralText(value, digits);
        if (std::strtod(text.c_str(), nullptr) == value) break;
    }
    return text;
#endif
}

// Collects the pieces the writer hands out. The result is a complete JSON string, so callers put
// no quotes around it.
std::string Json(std::string_view text) {
    std::string out;
    WriteJsonString(text, [&out](std::string_view piece) { out += piece; });
    return out;
}

std::string PointJson(const TDesignPoint& at, const TTolerances& t) {
    std::string out = "{";
    for (int i = 0; i < kQuantityCount; ++i) {
        if (!t[i]) continue;
        // A length above 1 means that something follows the opening brace. The loop index cannot
        // tell, as quantities without a tolerance are skipped; with none at all the result is {}.
        if (out.size() > 1) out += ",";
        out += Json(Facts(static_cast<TQuantity>(i)).symbol) + ":" + Full(at[i]);
    }
    return out + "}";
}

// Gives the figure twice: value reads back to the same double, text is rounded as FigureText shows
// it. The flag objected appears under the key corrected.
std::string ExtremeJson(int f, const TExtreme& e, const TTolerances& t) {
    return "{\"value\":" + Full(e.value) + ",\"text\":" + Json(FigureText(f, e.value)) +
           ",\"at\":" + PointJson(e.at, t) + ",\"at_text\":" + Json(DescribePoint(e.at, t)) +
           ",\"inside\":" + (e.inside ? "true" : "false") + ",\"corrected\":" + (e.objected ? "true" : "false") +
           "}";
}

}  // namespace

void WorstCaseJson(const TWorstCase& wc, std::string& out) {
    out += "{\"worst_case\":{\"spreads\":{";
    // Needed because the first quantity written may not be number 0: with a tolerance on V_f
    // alone, the loop index would put a comma in front of it. The figures below all write an
    // entry, so there the index is enough.
    bool first = true;
    for (int i = 0; i < kQuantityCount; ++i) {
        if (!wc.tolerances[i]) continue;
        out += (first ? "" : ",") + Json(Facts(static_cast<TQuantity>(i)).symbol) + ":[" +
               Full(wc.tolerances[i]->low) + "," + Full(wc.tolerances[i]->high) + "]";
        first = false;
    }
    out += "},\"corners\":" + std::to_string(wc.corners) + ",\"figures\":{";
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureRange& r = wc.ranges[f];
        out += (f ? "," : "") + Json(FigureFacts(f).name) + ":";
        if (!r.computed) {
            out += "null";
            continue;
        }
        // A range can exist although the nominal design failed, since one computed corner is
        // enough. The nominal entries are then null, because the figures of a failed design mean
        // nothing.
        out += "{\"symbol\":" + Json(FigureFacts(f).symbol) + ",\"unit\":" + Json(FigureFacts(f).unit) + ",\"min\":" + ExtremeJson(f, r.min, wc.tolerances) +
               ",\"nominal\":" + (wc.nominalDesign.computed ? Full(wc.nominalDesign.figures[f]) : "null") +
               ",\"nominal_text\":" + (wc.nominalDesign.computed ? Json(FigureText(f, wc.nominalDesign.figures[f])) : "null") +
               ",\"max\":" + ExtremeJson(f, r.max, wc.tolerances) + "}";
    }
    out += "},\"findings\":[";
    for (std::size_t i = 0; i < wc.failingCorners.size(); ++i) {
        const TFinding& finding = wc.failingCorners[i];
        // The std::string is needed: without it two character pointers would be added, which does
        // not compile.
        out += (i ? "," : "") + std::string("{\"at\":") + PointJson(finding.at, wc.tolerances) +
               ",\"at_text\":" + Json(DescribePoint(finding.at, wc.tolerances)) + ",\"fault\":" +
               Json(finding.fault) + ",\"messages\":[";
        for (std::size_t k = 0; k < finding.messages.size(); ++k)
            out += (k ? "," : "") + Json(finding.messages[k]);
        out += "]}";
    }
    out += "]}}\n";
}

std::string YieldLimitText(const TYieldLimit& limit) {
    return std::string(FigureFacts(limit.figure).symbol) + " outside " + FigureText(limit.figure, limit.low) +
           " to " + FigureText(limit.figure, limit.high);
}

// Two bits stand for the checks and the arithmetic, and from kFailFirstLimit on there is one bit
// per limit, in the order of the list. The limits must therefore be those the reasons were set
// with. Several reasons are joined by "; ", and 0 gives an empty text.
std::string FailReasons(unsigned reasons, const std::vector<TYieldLimit>& limits) {
    std::string text;
    auto add = [&text](const std::string& why) { text += (text.empty() ? "" : "; ") + why; };
    if (reasons & kFailArithmetic) add("arithmetic error");
    if (reasons & kFailChecks) add("checks corrected or flagged a value");
    for (std::size_t i = 0; i < limits.size(); ++i)
        if (reasons & (kFailFirstLimit << i)) add(YieldLimitText(limits[i]));
    return text;
}

// The request must be the one the result was computed from: outsideLimit is read by the index of
// the request's limits, and the reasons of failed designs are put into words with the same list.
void MonteCarloJson(const TMonteCarloResult& mc, const TMonteCarloRequest& request, const TTolerances& t,
                    std::string& out) {
    out += "{\"monte_carlo\":{\"designs\":" + std::to_string(mc.count) + ",\"seed\":" +
           std::to_string(request.seed) + ",\"distribution\":" +
           (request.distribution == TDistribution::Normal ? "\"normal\"" : "\"uniform\"") +
           ",\"passed\":" + std::to_string(mc.passed) + ",\"yield\":" + Full(mc.Yield()) +
           ",\"failed\":{\"checks\":" + std::to_string(mc.checks) + ",\"arithmetic\":" +
           std::to_string(mc.arithmetic) + ",\"limits\":[";
    for (std::size_t i = 0; i < request.limits.size(); ++i) {
        const TYieldLimit& limit = request.limits[i];
        out += (i ? "," : "") + std::string("{\"figure\":") + Json(FigureFacts(limit.figure).name) +
               ",\"min\":" + Full(limit.low) + ",\"max\":" + Full(limit.high) +
               ",\"outside\":" + std::to_string(mc.outsideLimit[i]) + "}";
    }
    out += "]},\"figures\":{";
    for (int f = 0; f < kFigureCount; ++f) {
        const TFigureStatistics& s = mc.figures[f];
        out += (f ? "," : "") + Json(FigureFacts(f).name) + ":";
        // A figure with no values has no mean or percentiles to report.
        if (!s.count) {
            out += "null";
            continue;
        }
        out += "{\"count\":" + std::to_string(s.count) + ",\"mean\":" + Full(s.mean) + ",\"sigma\":" +
               Full(s.sigma) + ",\"min\":" + Full(s.min) + ",\"max\":" + Full(s.max) + ",\"percentiles\":{";
        // JSON keys must be strings, so the number is written by Full and then quoted: a point of
        // 50 becomes "50".
        for (std::size_t p = 0; p < kPercentilePoints.size(); ++p)
            out += (p ? "," : "") + Json(Full(kPercentilePoints[p])) + ":" + Full(s.percentiles[p]);
        out += "}}";
    }
    out += "},\"first_failures\":[";
    // Each failed design is listed with its index, its values for the quantities that have a
    // tolerance, and its reasons in words instead of bits.
    for (std::size_t i = 0; i < mc.firstFailures.size(); ++i) {
        const TFailedDesign& failed = mc.firstFailures[i];
        out += (i ? "," : "") + std::string("{\"index\":") + std::to_string(failed.index) + ",\"at\":" +
               PointJson(failed.at, t) + ",\"reasons\":" + Json(FailReasons(failed.reasons, request.limits)) + "}";
    }
    out += "]}}\n";
}

