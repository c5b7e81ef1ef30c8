#pragma once

// The design the page shows: one state, the fields as the page shows them,
// and the text of the error dialog the last event raised. The page hands
// every box event here and shows the fields afterwards; nothing of the
// rules lives in the page.

#include <string>
#include <string_view>

#include "design_state.h"
#include "fields.h"
#include "standalone_view.h"

class TPageSession {
public:
    // The window as start-up leaves it, with this decimal separator.
    void Start(std::string_view separator);

    // The user changed a box's text: its change rule runs.
    void Type(TField box, std::string_view text);
    // The focus left a box: its exit rule runs, then a pass.
    void Leave(TField box);
    // Enter in a box: a pass.
    void Enter();

    const TDesignState& State() const { return state_; }
    const TStandaloneView& View() const { return view_; }
    // The error dialog's text for the last event; empty when it raised none.
    const std::string& Fault() const { return fault_; }

private:
    template <typename Rule>
    void Dispatch(Rule&& rule);

    TDesignState state_;
    TStandaloneView view_;
    std::string fault_;
};
