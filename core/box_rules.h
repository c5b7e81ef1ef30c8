#pragma once

#include <string>
#include <string_view>

#include "design_state.h"
#include "design_view.h"

// Writing into the fields. A box stands for one parameter of the design: a
// change of its text, by the user or by the program, runs its change rule.

// The one way the program writes a field: a text the field already shows is
// left alone; a new text is shown, and for an input box its change rule runs
// before the call returns.
void WriteField(TDesignState& state, TDesignView& view, TField field, const std::string& text);

// Shows a value in its field's pattern through WriteField. A view that notes
// the value each text was written for (TDesignView::ShowsTextOf) is spared
// writing the same number out again.
void ShowFieldValue(TDesignState& state, TDesignView& view, TField field, double value,
                    TDecimalSeparator separator);

// Change rule, on every change of a box's text: a text that is not a number
// empties the box (which runs this rule once more, nested), the value is
// stored, coloured while out of range, and clamped at 0 for four boxes.
void BoxChange(TDesignState& state, TDesignView& view, TField box, std::string_view text);
