#include "box_events.h"

#include "box_rules.h"
#include "number_text.h"
#include "recalculate.h"

void BoxExit(TDesignState& state, TDesignView& view, TField box, std::string_view text) {
    const TBoxRules& rules = Facts(box).box;
    double& x = Value(state, box);
    x = TextToField(text, view.DecimalSeparator());
    // The pattern follows the value as typed: an inductance clamped from above
    // 99999 shows "99999", one typed as 99999 shows "99999.0".
    const TPattern pattern = PatternOf(box, x);
    if (x < rules.exitLow.beyond) x = rules.exitLow.to;
    if (x > rules.exitHigh.beyond) x = rules.exitHigh.to;
    WriteField(state, view, box, FormatFloat(pattern, x, view.DecimalSeparator()));
    Recalculate(state, view);
}

void BoxKeyPress(TDesignState& state, TDesignView& view, char key) {
    if (key == '\r') Recalculate(state, view);
}

void WriteStartValues(TDesignState& state, TDesignView& view) {
    const TDesignState defaults;
    for (TField box : {TField::u_in, TField::u_led, TField::u_f, TField::Lin, TField::r_sense,
                       TField::i_led})
        WriteField(state, view, box, FieldText(box, Value(defaults, box), view.DecimalSeparator()));
}
