#pragma once

#include <string>

#include "design_state.h"
#include "design_view.h"

// Tests and corrects the six parameters in a fixed order, computes every
// result, writes every parameter and result into the view, colours what it
// replaced or flags, explains each replacement by a message line and ends
// with the prompt line. Keeps no state between passes.
//
// Throws EFloatingPointError where the order of tests cannot keep a divisor
// non-zero or a result in range; what was written so far stays.
void Recalculate(TDesignState& state, TDesignView& view);

// What a stale L_1MHz was proposed from, and what the next pass uses:
// "from V_in as typed, 5.00 V; the next pass uses 10.42 V".
std::string StaleProposalNote(const TDesignState& state, TDecimalSeparator separator);
