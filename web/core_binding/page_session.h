#pragma once

#include "design_session.h"

// The page's one design, for the binding files beside exports.cpp.
const TDesignSession& PageSession();
// The design the window shows, which the deck, the aids and the tolerance
// study are of: after the first pass the page's session, its last fault
// that of the last pass. Start-up shows texts no pass has computed, so
// before it the start-up design with the results Enter computes, on a copy.
const TDesignSession& ShownDesign();
