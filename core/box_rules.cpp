#include "box_rules.h"

#include "recalculate.h"

namespace {

// Colour while typing; nothing means the colour stays as it is.
void ApplyColorRule(TDesignView& view, TField box, double x) {
    switch (box) {
        case TField::u_in:
            if (x < 6 || x > 20) view.SetFieldColor(box, TColor::clRed);
            break;
        case TField::Lin:
            view.SetFieldColor(box, x < 0 || x >= 99999 ? TColor::clRed : TColor::clInfoBk);
            break;
        case TField::r_sense:
            view.SetFieldColor(box, x > 0 ? TColor::clInfoBk : TColor::clRed);
            break;
        default:
            break;
    }
}

bool ClampsNegativeToZero(TField box) {
    return box == TField::u_led || box == TField::i_led || box == TField::u_f ||
           box == TField::Lin;
}

}  // namespace

double& BoxParameter(TDesignState& state, TField box) {
    switch (box) {
        case TField::u_in: return state.V_in;
        case TField::u_led: return state.V_led_total;
        case TField::u_f: return state.V_f;
        case TField::i_led: return state.I_led;
        case TField::r_sense: return state.R_sense;
        default: return state.L;
    }
}

TPattern BoxPattern(TField box, double value) {
    switch (box) {
        case TField::i_led:
        case TField::r_sense: return TPattern::p0_000;
        case TField::Lin: return value > 99999 ? TPattern::p0 : TPattern::p0_0;
        default: return TPattern::p0_00;
    }
}

void BoxChange(TDesignState& state, TDesignView& view, TField box, std::string_view text) {
    const std::optional<double> number = StrToFloat(text);
    if (!number) view.SetFieldText(box, "");  // runs this rule once more on ""
    double& parameter = BoxParameter(state, box);
    parameter = number.value_or(0.0);
    ApplyColorRule(view, box, parameter);
    if (ClampsNegativeToZero(box) && parameter < 0) parameter = 0;
}

void BoxExit(TDesignState& state, TDesignView& view, TField box, std::string_view text) {
    double& x = BoxParameter(state, box);
    x = TextToField(text);
    TPattern pattern = BoxPattern(box, x);
    switch (box) {
        case TField::u_led:
            if (x < 0) x = 0;
            if (x > 20) x = 20;
            break;
        case TField::i_led:
            if (x < 0) x = 0;
            break;
        case TField::u_f:
            if (x < 0) x = 0;
            if (x > 2) x = 0.7;  // a usual diode drop, not the bound
            break;
        case TField::Lin:
            pattern = TPattern::p0_0;
            if (x < 0) x = 1;
            if (x > 99999) {
                x = 99999;
                pattern = TPattern::p0;  // shows "99999"
            }
            break;
        default:
            break;
    }
    view.SetFieldText(box, FormatFloat(pattern, x));
    Recalculate(state, view);
}

void BoxKeyPress(TDesignState& state, TDesignView& view, char key) {
    if (key == '\r') Recalculate(state, view);
}

void WriteStartValues(TDesignView& view) {
    TDesignState defaults;
    for (TField box : {TField::u_in, TField::u_led, TField::u_f, TField::Lin, TField::r_sense,
                       TField::i_led}) {
        const double value = BoxParameter(defaults, box);
        view.SetFieldText(box, FormatFloat(BoxPattern(box, value), value));
    }
}
