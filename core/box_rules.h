#pragma once

#include <string_view>

#include "design_state.h"
#include "design_view.h"
#include "number_text.h"

// The rules of the six input boxes. Each box stands for one parameter of the
// design; the window binds its events to these, and the recalculation's
// write-back runs the same change rule through TDesignView::SetFieldText.

// The parameter a box stands for.
double& BoxParameter(TDesignState& state, TField box);

// Pattern of a box's text when the recalculation writes it (Lin above 99999
// uses "0").
TPattern BoxPattern(TField box, double value);

// Change rule, on every change of the box's text: a text that is not a number
// empties the box (which runs this rule once more, nested), the value is
// stored, coloured while out of range, and clamped at 0 for four boxes.
void BoxChange(TDesignState& state, TDesignView& view, TField box, std::string_view text);

// Exit rule, when the focus leaves the box: stores the value, applies the
// box's exit clamps, writes it back in the box's pattern, then recalculates.
void BoxExit(TDesignState& state, TDesignView& view, TField box, std::string_view text);

// Key rule, for every character typed into a box: Enter recalculates.
void BoxKeyPress(TDesignState& state, TDesignView& view, char key);

// Start-up: writes the six defaults of a fresh design into the boxes, in the
// order u_in, u_led, u_f, Lin, r_sense, i_led. A box whose text changes runs
// its change rule, which stores the same default.
void WriteStartValues(TDesignView& view);
