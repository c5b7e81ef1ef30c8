#pragma once

#include <string>

#include "box_events.h"
#include "box_rules.h"
#include "design_state.h"
#include "standalone_view.h"
#include "support/scoped_separator.h"

// A design right after start-up: the defaults written into the boxes, the
// output fields showing their start texts, the full stop as separator.
struct TDesignFixture {
    TScopedSeparator separator{"."};
    TDesignState state;
    TStandaloneView view;

    TDesignFixture() { WriteStartValues(state, view); }

    // Replaces a box's text as the user would (its change rule runs).
    void Type(TField box, const std::string& text) { WriteField(state, view, box, text); }
};
