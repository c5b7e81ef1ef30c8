#pragma once

#include <string>
#include <utility>
#include <vector>

#include "box_rules.h"
#include "design_state.h"
#include "number_text.h"
#include "standalone_view.h"

// A design right after start-up: the defaults written into the boxes, the
// output fields showing their start texts, the full stop as separator.
struct TDesignFixture {
    TDesignState state;
    TStandaloneView view{state};

    TDesignFixture() {
        SetDecimalSeparator(".");
        WriteStartValues(view);
    }

    // Replaces a box's text as the user would (its change rule runs).
    void Type(TField box, const std::string& text) { view.Type(box, text); }
};
