/*
 * Turns a design with tolerances into the range of each figure the design yields. A design becomes
 * a point of nine numbers, the SpreadBy functions give the ends of each number, and TBoxDesigner
 * types a point into a session and reads the figures back. TWorstCaseSearch types the nominal
 * point and every corner, keeps the lowest and highest value of each figure, then moves along one
 * quantity at a time from those extremes. Designs are kept at two levels: partly typed sessions in
 * the designer, finished results in the search.
 */
#include "tolerance.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "fp_error.h"
#include "messages.h"

namespace {

using P = TPattern;

// Rows stand in the order of TQuantity, because Facts indexes the table with the enum's value. For
// a box, QuantityText takes the pattern from PatternOf instead of from here.
constexpr std::array<TQuantityFacts, kQuantityCount> kQuantities{{
    {"u_in", "V_in", "V", P::p0_00},
    {"u_led", "V_led_total", "V", P::p0_00},
    {"u_f", "U_f", "V", P::p0_00},
    {"i_led", "I_led", "A", P::p0_000},
    {"r_sense", "R_sense", "Ohm", P::p0_000},
    {"Lin", "L", "µH", P::p0_0},
    {"V_sense_high", "V_sense_high", "V", P::p0_000},
    {"V_sense_low", "V_sense_low", "V", P::p0_000},
    {"R_switch", "R_switch", "Ohm", P::p0_000},
}};

// Same order as TQuantity. The chip's constants must stay at 6, 7 and 8, where TBoxDesigner reads
// them by number.
constexpr std::array<double TDesignState::*, kQuantityCount> kQuantityValues{
    &TDesignState::V_in,         &TDesignState::V_led_total, &TDesignState::V_f,
    &TDesignState::I_led,        &TDesignState::R_sense,     &TDesignState::L,
    &TDesignState::V_sense_high, &TDesignState::V_sense_low, &TDesignState::R_switch};

std::string NumberText(double value) {
    // The shortest of %g that reads back: enough for a spread's message.
    char buffer[32];
    // 12.5 prints as 1e+01, then 12, then 12.5, and stops at three digits. Seventeen digits are
    // enough for any finite double; NaN equals nothing, so it runs through all the rounds and
    // keeps the last text.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

const TQuantityFacts& Facts(TQuantity q) { return kQuantities[static_cast<int>(q)]; }

TDesignPoint PointOf(const TDesignState& design) {
    TDesignPoint point{};
    for (int i = 0; i < kQuantityCount; ++i) point[i] = design.*kQuantityValues[i];
    return point;
}

std::string QuantityText(TQuantity q, double value) {
    const TQuantityFacts& facts = Facts(q);
    const TPattern pattern = IsBox(q) ? PatternOf(BoxOf(q), value) : facts.pattern;
    return FormatFloat(pattern, value, {}, facts.unit);
}

// 12 with 5 % gives a deviation of 0.6 and the ends 11.4 and 12.6. A percentage of 0 is accepted
// and gives two equal ends, which the worst-case search does not vary.
TSpreadOrError SpreadByPercent(double nominal, double percent) {
    // The finite test is needed beside the sign test: NaN < 0 is false and would pass.
    if (!std::isfinite(percent) || percent < 0)
        return {std::nullopt, "a spread of " + NumberText(percent) + " % is not a percentage of 0 or more"};
    // The absolute value keeps low at or below high when the nominal value is negative.
    const double deviation = std::abs(nominal) * percent / 100;
    return {TSpread{nominal - deviation, nominal + deviation}, {}};
}

TSpreadOrError SpreadByDeviation(double nominal, double deviation) {
    if (!std::isfinite(deviation) || deviation < 0)
        return {std::nullopt, "a spread of ±" + NumberText(deviation) + " is not a deviation of 0 or more"};
    return {TSpread{nominal - deviation, nominal + deviation}, {}};
}

// The ends count as inside, so the nominal value may lie on one of them, or on both when they are
// equal.
TSpreadOrError SpreadByRange(double nominal, double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high))
        return {std::nullopt, "the range's ends must be finite numbers"};
    if (low > high)
        return {std::nullopt, "the range " + NumberText(low) + ":" + NumberText(high) + " has its minimum above its maximum"};
    if (nominal < low || nominal > high)
        return {std::nullopt, "the range " + NumberText(low) + ":" + NumberText(high) +
                                  " excludes the design's value " + NumberText(nominal)};
    return {TSpread{low, high}, {}};
}

// Figures are numbered through two enums: the result fields first, which follow the input boxes in
// TField, then the stress figures from kResultFieldCount on. A stress figure has no separate
// symbol, so its name stands for both.
TFigureFacts FigureFacts(int figure) {
    if (figure < kResultFieldCount) {
        const TFieldFacts& f = Facts(static_cast<TField>(kInputBoxCount + figure));
        return {f.name, f.symbol, f.unit, f.pattern};
    }
    const TStressFacts& s = Facts(static_cast<TStress>(figure - kResultFieldCount));
    return {s.name, s.name, s.unit, s.pattern};
}

// The first match in figure order wins, whether by name or by symbol.
std::optional<int> FigureByName(std::string_view name) {
    for (int i = 0; i < kFigureCount; ++i) {
        const TFigureFacts facts = FigureFacts(i);
        if (name == facts.name || name == facts.symbol) return i;
    }
    return std::nullopt;
}

std::string FigureText(int figure, double value) {
    const TFigureFacts facts = FigureFacts(figure);
    // A result field's pattern can depend on the value shown; a stress figure has one fixed
    // pattern.
    const TPattern pattern =
        figure < kResultFieldCount ? PatternOf(static_cast<TField>(kInputBoxCount + figure), value)
                                   : facts.pattern;
    return FormatFloat(pattern, value, {}, facts.unit);
}

// The result is one member that the next call overwrites, so a caller that needs it longer must
// copy it. Its figures hold good only when computed is true: after a failed pass they still carry
// values of an earlier design.
const TBoxDesign& TBoxDesigner::Design(const TDesignPoint& point) {
    // Enough kept sessions for the corners of nine quantities and the
    // repeats of Monte Carlo's typed values; beyond, designs are typed whole.
    constexpr std::size_t kKeptPerLevel = 2048;
    for (int k = 0; k < kInputBoxCount; ++k) {
        const TField box = kBoxTabOrder[k];
        const int i = static_cast<int>(box);
        texts_[k] = FormatFloat(PatternOf(box, point[i]), point[i]);  // as the box shows it
    }
    // The deepest kept session: the chip's bits, then the texts typed so far.
    int from = 0;  // boxes typed in the kept session
    // The three constants go in as raw bytes, so chips that differ in the last bit get different
    // keys. Their length is fixed and needs no separator; each text ends in a newline, so that
    // "1", "23" and "12", "3" stay apart.
    key_.assign(reinterpret_cast<const char*>(&point[6]), 3 * sizeof(double));
    const TDesignSession* deepest = nullptr;
    std::array<std::size_t, kInputBoxCount - 1> keyLength{};
    for (int k = 0; k < kInputBoxCount - 1; ++k) {
        key_ += texts_[k];
        key_ += '\n';
        keyLength[k] = key_.size();
        // A level is searched only when the levels before it were all found. The key is still
        // built to its end, because the sessions stored below need its longer prefixes.
        if (from == k) {
            const auto found = prefixes_[k].find(key_);
            if (found != prefixes_[k].end()) {
                deepest = &found->second;
                from = k + 1;
            }
        }
    }
    // A copy is typed on, so the kept session stays as it was for the next design that shares its
    // texts.
    if (deepest)
        session_ = *deepest;
    else
        session_.RestartOnChip(TChipConstants{point[6], point[7], point[8]});
    // With four boxes found, from is 4 and the last two are typed. The session after the last box
    // is not kept, so each design runs at least one pass and the fault read below belongs to it.
    for (int k = from; k < kInputBoxCount; ++k) {
        session_.Type(kBoxTabOrder[k], texts_[k]);
        session_.Leave(kBoxTabOrder[k]);
        ++passes_;
        // Stored after Leave, so that the copy includes the pass which leaving the box runs.
        if (k < kInputBoxCount - 1 && prefixes_[k].size() < kKeptPerLevel)
            prefixes_[k].emplace(key_.substr(0, keyLength[k]), session_);
    }
    ++typed_;

    design_.fault = session_.LastFault();
    design_.objected = session_.ChecksObjected();
    design_.computed = design_.fault.empty();
    if (design_.computed) {
        const TDesignState& s = session_.State();
        for (int i = 0; i < kResultFieldCount; ++i)
            design_.figures[i] = Value(s, static_cast<TField>(kInputBoxCount + i));
        // The stress is computed from the finished state and can fail although the pass succeeded.
        // The design then counts as not computed, with the error's text as its fault.
        try {
            const TPartStress stress = ComputePartStress(s);
            std::copy(stress.values.begin(), stress.values.end(), design_.figures.begin() + kResultFieldCount);
        } catch (const EFloatingPointError& error) {
            design_.computed = false;
            design_.fault = ErrorBoxText(error.what());
        }
    }
    return design_;
}

// Runs on a session of its own, so the last result of Design and the two counters stay untouched.
// It types all six boxes from the start, because it needs the lines of the passes in between,
// which a kept session would skip.
std::vector<std::string> TBoxDesigner::Findings(const TDesignPoint& point) {
    std::vector<std::string> lines;
    // The linear search keeps the lines in the order they were first added and drops repeats.
    auto add = [&lines](std::string_view line) {
        if (line != msg::Prompt && std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.emplace_back(line);
    };
    // Each pass on the way, kept while a box it gave another value keeps it.
    std::vector<std::pair<std::bitset<kInputBoxCount>, std::vector<std::string>>> passes;
    std::bitset<kInputBoxCount> typed;
    replay_.RestartOnChip(TChipConstants{point[6], point[7], point[8]});
    for (TField box : kBoxTabOrder) {
        const int i = static_cast<int>(box);
        replay_.Type(box, FormatFloat(PatternOf(box, point[i]), point[i]));
        typed.set(i);
        replay_.Leave(box);
        std::bitset<kInputBoxCount> replaced;
        // A box not typed yet may change in a pass too; that does not count, since no value of the
        // point was lost.
        for (int b = 0; b < kInputBoxCount; ++b)
            if (typed[b] && replay_.View().ReplacedInPass(static_cast<TField>(b))) replaced.set(b);
        const auto shown = replay_.View().Messages();
        if (replaced.any()) passes.push_back({replaced, {shown.begin(), shown.end()}});
    }
    // Judged after the last box: a box that was replaced on the way but ends with its typed value
    // gets no line here.
    for (TField box : kBoxTabOrder) {
        if (!replay_.GivenAnotherValue(box)) continue;
        const int i = static_cast<int>(box);
        add(std::string(Facts(box).symbol) + " " + FormatFloat(PatternOf(box, point[i]), point[i]) +
            " typed, " + replay_.View().Text(box) + " used");
        if (const TClamp* clamp = replay_.ExitClampOf(box)) add(clamp->why);
    }
    // A pass speaks only if it replaced a box that still differs at the end. If one pass replaced
    // V_in and another L, and only V_in still differs, the lines of the second are left out.
    std::bitset<kInputBoxCount> kept;
    for (int b = 0; b < kInputBoxCount; ++b) kept[b] = replay_.GivenAnotherValue(static_cast<TField>(b));
    for (const auto& [replaced, passLines] : passes)
        if ((replaced & kept).any())
            for (const std::string& line : passLines) add(line);
    for (const std::string& line : replay_.View().Messages()) add(line);
    if (!replay_.LastFault().empty()) add(replay_.LastFault());
    return lines;
}

std::string DescribePoint(const TDesignPoint& at, const TTolerances& tolerances) {
    std::string text;
    for (int i = 0; i < kQuantityCount; ++i) {
        if (!tolerances[i]) continue;
        const auto q = static_cast<TQuantity>(i);
        if (!text.empty()) text += ", ";
        text.append(Facts(q).symbol).append(" ").append(QuantityText(q, at[i]));
        // Exact comparison works because Corner copies the ends unchanged. For a spread of no
        // width the word is chosen but not appended, as both ends are the same.
        const char* where = at[i] == tolerances[i]->low    ? " (min)"
                            : at[i] == tolerances[i]->high ? " (max)"
                                                           : " (inside)";
        if (tolerances[i]->low != tolerances[i]->high) text += where;
    }
    return text;
}

namespace {

// The worst-case search: every design typed once, kept by its point.
class TWorstCaseSearch {
public:
    TWorstCaseSearch(const TDesignPoint& nominal, const TTolerances& tolerances)
        : nominal_(nominal), tolerances_(tolerances) {
        // A spread whose ends are equal stays in the tolerances for the report but adds no
        // corners; its quantity keeps the nominal value.
        for (int i = 0; i < kQuantityCount; ++i)
            if (tolerances[i] && tolerances[i]->low < tolerances[i]->high) spread_.push_back(i);
    }

    TWorstCase Run() {
        TWorstCase result;
        result.nominal = nominal_;
        result.tolerances = tolerances_;
        for (int i : spread_) result.spread.push_back(static_cast<TQuantity>(i));
        // Assigning copies the result, which the first corner's design would otherwise overwrite.
        result.nominalDesign = designer_.Design(nominal_);
        result.nominalFindings = designer_.Findings(nominal_);

        // Three spreads give 8 corners and all nine give 512. Without any spread there is one
        // corner, the nominal point itself.
        const int corners = 1 << spread_.size();
        result.corners = corners;
        for (int c = 0; c < corners; ++c) {
            const TDesignPoint at = Corner(c);
            const TBoxDesign& design = Evaluate(at);
            if (!design.computed || design.objected)
                result.failingCorners.push_back({at, design.fault, designer_.Findings(at)});
            for (int f = 0; f < kFigureCount; ++f) Consider(result.ranges[f], f, at, design, false);
        }
        // Kept so that the search below does not type the nominal point again. Consider compares
        // strictly, so the nominal design takes an end only where it beats all computed corners; a
        // tie stays with the corner.
        typed_.emplace(nominal_, result.nominalDesign);
        if (result.nominalDesign.computed)
            for (int f = 0; f < kFigureCount; ++f)
                Consider(result.ranges[f], f, nominal_, result.nominalDesign, !spread_.empty());

        for (int f = 0; f < kFigureCount; ++f) {
            TFigureRange& range = result.ranges[f];
            // Without a computed design the extremes hold no point to start from.
            if (!range.computed) continue;
            Refine(range.max, f, +1);
            Refine(range.min, f, -1);
        }
        result.designsTyped = designer_.DesignsTyped();
        result.passesRun = designer_.PassesRun();
        return result;
    }

private:
    TDesignPoint nominal_;
    TTolerances tolerances_;
    std::vector<int> spread_;  // quantity indices with a spread
    TBoxDesigner designer_;
    // Keyed by the exact doubles, failed designs included. References into a std::map stay valid
    // while more designs are added.
    std::map<TDesignPoint, TBoxDesign> typed_;

    // Corner c: bit k set puts the k-th spread quantity at its maximum.
    TDesignPoint Corner(int c) const {
        // With spreads on V_in and L, corner 2 is binary 10: V_in at its minimum, L at its
        // maximum. The other quantities stay nominal.
        TDesignPoint at = nominal_;
        for (std::size_t k = 0; k < spread_.size(); ++k) {
            const TSpread& s = *tolerances_[spread_[k]];
            at[spread_[k]] = (c >> k) & 1 ? s.high : s.low;
        }
        return at;
    }

    const TBoxDesign& Evaluate(const TDesignPoint& at) {
        auto found = typed_.find(at);
        if (found != typed_.end()) return found->second;
        return typed_.emplace(at, designer_.Design(at)).first->second;
    }

    static void Consider(TFigureRange& range, int f, const TDesignPoint& at, const TBoxDesign& design,
                         bool inside) {
        if (!design.computed) return;
        const double value = design.figures[f];
        if (!range.computed || value < range.min.value) range.min = {value, at, inside, design.objected};
        if (!range.computed || value > range.max.value) range.max = {value, at, inside, design.objected};
        // Set after both comparisons, so that the first computed design fills the minimum and the
        // maximum alike.
        range.computed = true;
    }

    // The smallest change a quantity's value can show: one step of its box's
    // pattern. The chip's constants are not typed: a thousandth of their
    // spread, finer than the figures show, ends a search along one of them
    // in about fifteen designs, each typed whole.
    double Step(int q) const {
        if (!IsBox(static_cast<TQuantity>(q))) return (tolerances_[q]->high - tolerances_[q]->low) * 1e-3;
        // Two decimals give a step of 0.01. The pattern is taken at the nominal value, so the step
        // stays the same over the whole spread.
        return std::pow(10.0, -Decimals(PatternOf(static_cast<TField>(q), nominal_[q])));
    }

    // Whether a (signed by sense) beats b.
    static bool Better(double a, double b, int sense) { return sense > 0 ? a > b : a < b; }

    // A figure along one quantity, the others held: its value at x, or
    // nothing where the design is not computed.
    std::optional<double> Along(TDesignPoint at, int q, double x, int f) {
        at[q] = x;
        const TBoxDesign& design = Evaluate(at);
        if (!design.computed) return std::nullopt;
        return design.figures[f];
    }

    // From an extreme, one quantity at a time: a step inward from an end that
    // improves the figure shows a turning point inside the spread, which a
    // golden-section search then finds (the circuit's figures turn at most
    // once along one quantity). Rounds go on while one of them moves the extreme.
    void Refine(TExtreme& extreme, int f, int sense) {
        // A move along one quantity can open a gain along another already tried, hence further
        // rounds; four is the limit.
        for (int round = 0; round < 4; ++round) {
            bool moved = false;
            for (int q : spread_) {
                const TSpread& s = *tolerances_[q];
                const double step = Step(q);
                if (s.high - s.low < 2 * step) continue;
                const double x = extreme.at[q];
                // One step inward from an end, or both ways from inside.
                std::optional<double> probe;
                double inward = x;
                // From an end, one of the two neighbours falls outside the spread and is skipped.
                // If both improve the figure, the better one is taken.
                for (double y : {x + step, x - step}) {
                    if (y < s.low || y > s.high) continue;
                    const std::optional<double> v = Along(extreme.at, q, y, f);
                    if (v && Better(*v, extreme.value, sense) && (!probe || Better(*v, *probe, sense))) {
                        probe = v;
                        inward = y;
                    }
                }
                if (!probe) continue;
                double bestX = inward, bestValue = *probe;
                // Golden searches the whole spread, not just the side of the probe. Its answer is
                // taken only if it beats the probe, so a poor search cannot worsen the extreme.
                // Asking for its value again types nothing, as the point is already in typed_.
                const double x2 = Golden(extreme.at, q, f, sense, step);
                if (const std::optional<double> v = Along(extreme.at, q, x2, f); v && Better(*v, bestValue, sense)) {
                    bestX = x2;
                    bestValue = *v;
                }
                extreme.at[q] = bestX;
                extreme.value = bestValue;
                extreme.inside = true;
                extreme.objected = Evaluate(extreme.at).objected;
                moved = true;
            }
            if (!moved) break;
        }
    }

    // The turning point of the figure along quantity q over its spread. A
    // box's quantity is searched on the values its box can show, the last
    // few of them one by one.
    double Golden(const TDesignPoint& at, int q, int f, int sense, double step) {
        const TSpread& s = *tolerances_[q];
        const bool box = IsBox(static_cast<TQuantity>(q));
        auto score = [&](double x) {
            const std::optional<double> v = Along(at, q, x, f);
            // A design that is not computed scores below every finite figure, which drives the
            // search away from it.
            if (!v) return -HUGE_VAL;
            return sense > 0 ? *v : -*v;
        };
        constexpr double kInvPhi = 0.6180339887498949;
        double a = s.low, b = s.high;
        // With a step of 0.01, 10.2236 becomes 10.22. The clamp holds the result inside the spread
        // when an end is no multiple of the step.
        auto snap = [&](double x) { return box ? std::clamp(std::round(x / step) * step, s.low, s.high) : x; };
        // From 10 to 11 in steps of 0.01, c is 10.38 and d is 10.62.
        double c = snap(b - kInvPhi * (b - a)), d = snap(a + kInvPhi * (b - a));
        double fc = score(c), fd = score(d);
        // A box stops at four steps, since rounding would soon put c and d on the same value. For
        // a chip constant the width shrinks by 0.618 a round and falls below a thousandth after
        // 15.
        while (b - a > (box ? 4 * step : step)) {
            // The old c becomes the new d with its score, so a round needs one new point. In the
            // example b becomes 10.62, d 10.38 and c 10.24.
            if (fc >= fd) {
                b = d;
                d = c;
                fd = fc;
                c = snap(b - kInvPhi * (b - a));
                fc = score(c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = snap(a + kInvPhi * (b - a));
                fd = score(d);
            }
        }
        double best = fc >= fd ? c : d;
        double bestScore = std::max(fc, fd);
        if (box) {  // the last values one by one
            // The half step keeps b in the walk despite rounding in the sum. Snapping x again
            // gives the same double for the same shown value, so designs already typed are found.
            for (double x = snap(a); x <= b + step / 2; x += step) {
                const double y = snap(x);
                if (y < s.low || y > s.high) continue;
                const double v = score(y);
                if (v > bestScore) {
                    bestScore = v;
                    best = y;
                }
            }
        }
        return best;
    }
};

}  // namespace

TWorstCase ComputeWorstCase(const TDesignPoint& nominal, const TTolerances& tolerances) {
    return TWorstCaseSearch(nominal, tolerances).Run();
}
