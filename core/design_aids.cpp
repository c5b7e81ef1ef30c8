#include "design_aids.h"

#include <optional>

#include "aid_formulas.h"
#include "fp_error.h"
#include "number_text.h"

namespace {

// The lowest inductance the pass proposes, and the highest a box holds.
constexpr double kSmallestInductance = 0.1;
constexpr double kLargestInductance = 99999;
constexpr int kInductorsPerSide = 3;
// The switching frequency a suggested inductor must keep, kHz.
constexpr double kLowestFrequency = 20;
constexpr double kHighestFrequency = 1000;

// One standard value typed into its box and the box left on a trial design
// set back to the session's: the change rule on the typed text, then the
// exit rule and its pass. One trial serves every suggestion in turn.
struct TTrial {
    const TDesignSession& shown;
    TDesignSession session;
    bool completed = false;

    explicit TTrial(const TDesignSession& s) : shown(s), session(s.View().DecimalSeparator()) {}

    void Try(TField box, const std::string& text) { completed = session.Try(shown, box, text).empty(); }

    const TDesignState& State() const { return session.State(); }

    TAidFigure Figure(TField field) const {
        return {FieldName(field), session.View().Text(field), Value(State(), field), Facts(field).unit};
    }
};

// The text a user types for the value: the box's own pattern, in which the
// box shows it after leaving. Nothing when the pattern cannot hold it.
std::optional<std::string> TypedText(TField box, double value, TDecimalSeparator separator) {
    std::string text = FormatFloat(PatternOf(box, value), value, separator);
    if (StrToFloat(text, separator) != value) return std::nullopt;
    return text;
}

TSuggestion MakeSuggestion(const TTrial& trial, TField box, TSeries series, std::string_view side,
                           double value, std::string typed) {
    TSuggestion s{box, series, side, value, std::move(typed), {}, {}};
    s.figures.push_back(trial.Figure(box));
    if (box == TField::r_sense) {
        const TDesignState& d = trial.State();
        const double deviation = Checked(CurrentDeviation, d.I_led_actual, d.I_led);
        const TDecimalSeparator separator = trial.session.View().DecimalSeparator();
        s.figures.push_back(trial.Figure(TField::i_led_real));
        s.figures.push_back(
            {"deviation", FormatFloat(TPattern::p0_0, deviation, separator) + " %", deviation, "%"});
        s.figures.push_back(trial.Figure(TField::f_mic3201));
    } else {
        for (TField f : {TField::f_mic3201, TField::t_pwm, TField::i_led_pp, TField::i_sense_peak})
            s.figures.push_back(trial.Figure(f));
    }
    for (int i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TField>(i);
        const TFieldState state = trial.session.View().State(field);
        if (state != TFieldState::Normal) s.states.emplace_back(field, state);
    }
    return s;
}

std::string_view SideOf(double value, double aim) {
    return value < aim ? "below" : value > aim ? "above" : "equal";
}

void SuggestSenseResistors(const TDesignSession& session, TTrial& trial, std::vector<TSuggestion>& out) {
    const double aim = session.State().R_sense_calc;
    const TDecimalSeparator separator = session.View().DecimalSeparator();
    if (!InSeriesRange(aim)) return;
    for (TSeries series : {TSeries::E24, TSeries::E96}) {
        std::vector<TSeriesValue> nearest{AtOrBelow(series, aim)};
        if (const TSeriesValue above = AtOrAbove(series, aim); above.Value() != nearest[0].Value())
            nearest.push_back(above);
        for (const TSeriesValue& v : nearest) {
            const double value = v.Value();
            std::optional<std::string> typed = TypedText(TField::r_sense, value, separator);
            if (!typed) continue;
            trial.Try(TField::r_sense, *typed);
            // The pass replaces a value outside its band by R_sense_calc.
            if (!trial.completed || trial.State().R_sense != value) continue;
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
void SuggestInductorsOnOneSide(const TDesignSession& session, TTrial& trial, TSeries series, bool upwards,
                               std::vector<TSuggestion>& out) {
    const double aim = session.State().L;
    const TDecimalSeparator separator = session.View().DecimalSeparator();
    TSeriesValue v = upwards ? AtOrAbove(series, aim) : AtOrBelow(series, aim);
    if (v.Value() == aim) v = upwards ? v.Next() : v.Previous();
    int found = 0;
    for (; found < kInductorsPerSide; v = upwards ? v.Next() : v.Previous()) {
        const double value = v.Value();
        if (upwards ? value > kLargestInductance : value < kSmallestInductance) return;
        if (value < kSmallestInductance || value > kLargestInductance) continue;
        std::optional<std::string> typed = TypedText(TField::Lin, value, separator);
        if (!typed) continue;
        trial.Try(TField::Lin, *typed);
        if (!trial.completed) return;
        const double kept = trial.State().L;
        const double f = trial.State().f_mic3201;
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

TStandardValues SuggestStandardValues(const TDesignSession& session) {
    TStandardValues values;
    TTrial trial(session);
    SuggestSenseResistors(session, trial, values.senseResistors);
    if (InSeriesRange(session.State().L)) {
        for (TSeries series : {TSeries::E6, TSeries::E12}) {
            SuggestInductorsOnOneSide(session, trial, series, false, values.inductors);
            SuggestInductorsOnOneSide(session, trial, series, true, values.inductors);
        }
    }
    return values;
}

TDesignAids ComputeDesignAids(const TDesignSession& session, std::string_view passFault,
                              bool standardValues) {
    TDesignAids aids;
    if (!passFault.empty()) {
        aids.notComputed = "not computed: the pass stopped on an arithmetic error";
        return aids;
    }
    try {
        aids.stress = ComputePartStress(session.State(), session.View().DecimalSeparator());
        if (standardValues) aids.standardValues = SuggestStandardValues(session);
    } catch (const EFloatingPointError& error) {
        aids = TDesignAids{};
        aids.notComputed = "not computed: " + ErrorBoxText(error.what());
    }
    return aids;
}
