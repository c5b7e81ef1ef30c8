#pragma once

#include <string>
#include <utility>
#include <vector>

#include "box_events.h"
#include "box_rules.h"
#include "design_state.h"
#include "recalculate.h"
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

    // Types each box's text, in the order given.
    void Type(const std::vector<std::pair<TField, std::string>>& typed) {
        for (const auto& [box, text] : typed) Type(box, text);
    }
};

// The fixture after the typed texts and one pass (Enter).
struct TPassedDesign : TDesignFixture {
    explicit TPassedDesign(const std::vector<std::pair<TField, std::string>>& typed) {
        Type(typed);
        Recalculate(state, view);
    }
};
