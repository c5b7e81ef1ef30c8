/*
 * Turns leaving a box, pressing Enter and starting up into writes of the design state and its
 * view.
 */
#include "box_events.h"

#include "box_rules.h"
#include "number_text.h"
#include "recalculate.h"

void BoxExit(TDesignState& state, TDesignView& view, TField box, std::string_view text) {
    double& x = Value(state, box);
    x = TextToField(text, view.DecimalSeparator());
    // The pattern follows the value as typed: an inductance clamped from above
    // 99999 shows "99999", one typed as 99999 shows "99999.0".
    const TPattern pattern = PatternOf(box, x);
    if (const TClamp* clamp = ExitClamp(box, x)) x = clamp->to;
    // When this text is new to the box, BoxChange parses it back into x, so Recalculate works on
    // the number as shown.
    WriteField(state, view, box, FormatFloat(pattern, x, view.DecimalSeparator()));
    Recalculate(state, view);
}

void BoxKeyPress(TDesignState& state, TDesignView& view, char key) {
    if (key == '\r') Recalculate(state, view);
}

void WriteStartValues(TDesignState& state, TDesignView& view) {
    // Kept apart from `state`, which BoxChange overwrites while the boxes are being filled.
    const TDesignState defaults;
    for (TField box : {TField::u_in, TField::u_led, TField::u_f, TField::Lin, TField::r_sense,
                       TField::i_led})
        ShowFieldValue(state, view, box, Value(defaults, box), view.DecimalSeparator());
}
