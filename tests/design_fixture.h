#pragma once

#include <string>
#include <vector>

#include "box_events.h"
#include "box_rules.h"
#include "design_state.h"
#include "standalone_view.h"

// A design right after start-up: the defaults written into the boxes, the
// output fields showing their start texts, the full stop as separator.
struct TDesignFixture {
    TDesignState state;
    TStandaloneView view{TDecimalSeparator(), TStandaloneView::THistory::Kept};

    TDesignFixture() { WriteStartValues(state, view); }

    std::vector<std::string> Messages() const {
        const auto lines = view.Messages();
        return {lines.begin(), lines.end()};
    }

    // Replaces a box's text as the user would (its change rule runs).
    void Type(TField box, const std::string& text) { WriteField(state, view, box, text); }
};
