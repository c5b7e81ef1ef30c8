#pragma once

#include <string_view>

#include "design_state.h"
#include "design_view.h"

// The box events that lead to a recalculation, and the start-up write.

// Exit rule, when the focus leaves the box: stores the value, applies the
// box's exit clamps, writes it back in the box's pattern, then recalculates.
void BoxExit(TDesignState& state, TDesignView& view, TField box, std::string_view text);

// Key rule, for every character typed into a box: Enter recalculates.
void BoxKeyPress(TDesignState& state, TDesignView& view, char key);

// Start-up: writes the six defaults of a fresh design into the boxes, in the
// order u_in, u_led, u_f, Lin, r_sense, i_led. A box whose text changes runs
// its change rule, which stores the same default.
void WriteStartValues(TDesignState& state, TDesignView& view);
