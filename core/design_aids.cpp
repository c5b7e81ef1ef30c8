#include "design_aids.h"

#include <optional>

#include "aid_formulas.h"
#include "box_events.h"
#include "box_rules.h"
#include "fp_error.h"
#include "number_text.h"
#include "standalone_view.h"

namespace {

// The lowest inductance the pass proposes, and the highest a box holds.
constexpr double kSmallestInductance = 0.1;
constexpr double kLargestInductance = 99999;
constexpr int kInductorsPerSide = 3;
// The switching frequency a suggested inductor must keep, kHz.
constexpr double kLowestFrequency = 20;
constexpr double kHighestFrequency = 1000;

// A copy of the design with one standard value typed into a box and the box
// left: the change rule on the typed text, then the exit rule and its pass.
struct TTrial {
    TDesignState state;
    TStandaloneView view;
    bool completed = false;

    TTrial(const TDesignState& design, TBoxTextsShown boxTexts, TField box, const std::string& text)
        : state(design) {
        for (int b = 0; b < kInputBoxCount; ++b) view.texts[b] = boxTexts[b];
        WriteField(state, view, box, text);
        try {
            BoxExit(state, view, box, view.Text(box));
            completed = true;
        } catch (const EFloatingPointError&) {
        }
    }

    TAidFigure Figure(TField field) const {
        return {FieldName(field), view.Text(field), Value(state, field), Facts(field).unit};
    }
};

// The text a user types for the value: the box's own pattern, in which the
// box shows it after leaving. Nothing when the pattern cannot hold it.
std::optional<std::string> TypedText(TField box, double value) {
    std::string text = FormatFloat(PatternOf(box, value), value);
    if (StrToFloat(text) != value) return std::nullopt;
    return text;
}

TSuggestion MakeSuggestion(const TTrial& trial, TField box, TSeries series, std::string_view side,
                           double value, std::string typed) {
    TSuggestion s{box, series, side, value, std::move(typed), {}, {}};
    s.figures.push_back(trial.Figure(box));
    if (box == TField::r_sense) {
        const double deviation = Checked(CurrentDeviation, trial.state.I_led_actual, trial.state.I_led);
        s.figures.push_back(trial.Figure(TField::i_led_real));
        s.figures.push_back({"deviation", FormatFloat(TPattern::p0_0, deviation) + " %", deviation, "%"});
        s.figures.push_back(trial.Figure(TField::f_mic3201));
    } else {
        for (TField f : {TField::f_mic3201, TField::t_pwm, TField::i_led_pp, TField::i_sense_peak})
            s.figures.push_back(trial.Figure(f));
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const TFieldState state = StateOf(trial.view.Color(field));
        if (state != TFieldState::Normal) s.states.emplace_back(field, state);
    }
    return s;
}

std::string_view SideOf(double value, double aim) {
    return value < aim ? "below" : value > aim ? "above" : "equal";
}

void SuggestSenseResistors(const TDesignState& design, TBoxTextsShown boxTexts,
                           std::vector<TSuggestion>& out) {
    const double aim = design.R_sense_calc;
    if (!InSeriesRange(aim)) return;
    for (TSeries series : {TSeries::E24, TSeries::E96}) {
        std::vector<TSeriesValue> nearest{AtOrBelow(series, aim)};
        if (const TSeriesValue above = AtOrAbove(series, aim); above.Value() != nearest[0].Value())
            nearest.push_back(above);
        for (const TSeriesValue& v : nearest) {
            const double value = v.Value();
            std::optional<std::string> typed = TypedText(TField::r_sense, value);
            if (!typed) continue;
            const TTrial trial(design, boxTexts, TField::r_sense, *typed);
            // The pass replaces a value outside its band by R_sense_calc.
            if (!trial.completed || trial.state.R_sense != value) continue;
            out.push_back(MakeSuggestion(trial, TField::r_sense, series, SideOf(value, aim), value,
                                         std::move(*typed)));
        }
    }
}

// Walks one series away from the inductance in use. The frequency falls as
// the inductance rises, so a side ends at the first value past the far
// bound; values short of the near bound are passed over. The pass replaces
// an inductance whose frequency it cannot accept: a replacement larger than
// the typed value means the frequency was too high.
void SuggestInductorsOnOneSide(const TDesignState& design, TBoxTextsShown boxTexts, TSeries series,
                               bool upwards, std::vector<TSuggestion>& out) {
    const double aim = design.L;
    TSeriesValue v = upwards ? AtOrAbove(series, aim) : AtOrBelow(series, aim);
    if (v.Value() == aim) v = upwards ? v.Next() : v.Previous();
    int found = 0;
    for (; found < kInductorsPerSide; v = upwards ? v.Next() : v.Previous()) {
        const double value = v.Value();
        if (upwards ? value > kLargestInductance : value < kSmallestInductance) return;
        if (value < kSmallestInductance || value > kLargestInductance) continue;
        std::optional<std::string> typed = TypedText(TField::Lin, value);
        if (!typed) continue;
        const TTrial trial(design, boxTexts, TField::Lin, *typed);
        if (!trial.completed) return;
        const double kept = trial.state.L;
        const double f = trial.state.f_mic3201;
        const bool tooFast = kept != value ? kept > value : f > kHighestFrequency;
        const bool tooSlow = kept != value ? kept < value : f < kLowestFrequency;
        if (upwards ? tooSlow : tooFast) return;
        if (tooFast || tooSlow) continue;
        out.push_back(MakeSuggestion(trial, TField::Lin, series, upwards ? "above" : "below", value,
                                     std::move(*typed)));
        ++found;
    }
}

}  // namespace

TStandardValues SuggestStandardValues(const TDesignState& design, TBoxTextsShown boxTexts) {
    TStandardValues values;
    SuggestSenseResistors(design, boxTexts, values.senseResistors);
    if (InSeriesRange(design.L)) {
        for (TSeries series : {TSeries::E6, TSeries::E12}) {
            SuggestInductorsOnOneSide(design, boxTexts, series, false, values.inductors);
            SuggestInductorsOnOneSide(design, boxTexts, series, true, values.inductors);
        }
    }
    return values;
}

TDesignAids ComputeDesignAids(const TDesignState& design, TBoxTextsShown boxTexts,
                              std::string_view passFault, bool standardValues) {
    TDesignAids aids;
    if (!passFault.empty()) {
        aids.notComputed = "not computed: the pass stopped on an arithmetic error";
        return aids;
    }
    try {
        aids.stress = ComputePartStress(design);
        if (standardValues) aids.standardValues = SuggestStandardValues(design, boxTexts);
    } catch (const EFloatingPointError& error) {
        aids = TDesignAids{};
        aids.notComputed = "not computed: " + ErrorBoxText(error.what());
    }
    return aids;
}
