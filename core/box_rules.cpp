/*
 * Carries values into the fields and texts back into the design. ShowFieldValue formats a number
 * and hands it to WriteField, which runs BoxChange for input boxes; BoxChange may call WriteField
 * again to empty the box.
 */
#include "box_rules.h"

void WriteField(TDesignState& state, TDesignView& view, TField field, const std::string& text) {
    if (view.ShowsText(field, text)) return;
    // The text is shown before the rule runs, so a nested write of "" finds the box already empty
    // and the recursion ends.
    view.ShowFieldText(field, text);
    if (IsInputBox(field)) BoxChange(state, view, field, text);
}

void ShowFieldValue(TDesignState& state, TDesignView& view, TField field, double value,
                    TDecimalSeparator separator) {
    if (view.ShowsTextOf(field, value)) return;  // the same text again: nothing would change
    const std::string text = FieldText(field, value, separator);
    WriteField(state, view, field, text);
    view.NoteTextOf(field, value, text);
}

void BoxChange(TDesignState& state, TDesignView& view, TField box, std::string_view text) {
    const TBoxRules& rules = Facts(box).box;
    const std::optional<double> number = StrToFloat(text, view.DecimalSeparator());
    if (!number) WriteField(state, view, box, "");  // runs this rule once more on ""
    double& parameter = Value(state, box);
    parameter = number.value_or(0.0);
    if (rules.outOfRange) {
        if (rules.outOfRange(parameter))
            Mark(view, box, TColor::clRed);
        else if (!rules.keepsColourInRange)
            Mark(view, box, TColor::clInfoBk);
    }
    // Clamped after colouring, so -5 is judged as -5, then stored as 0.
    if (rules.typingClampsNegative && parameter < 0) parameter = 0;
}
