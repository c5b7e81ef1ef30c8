#pragma once

#include <string>
#include <string_view>

#include "design_state.h"
#include "standalone_view.h"

// The window without a window: one design, what its fields show, the events a
// user makes and the error box they may raise. It starts as start-up leaves
// the window; every front end that has no window of its own (the command
// line, the web page, the design aids) drives the core through it.
class TDesignSession {
public:
    explicit TDesignSession(TDecimalSeparator separator = {});
    // Goes on from a design and the texts and colours a view shows of it, in
    // that view's separator; Restart still returns to start-up.
    TDesignSession(const TDesignState& state, const TStandaloneView& view);

    // Back to the window as start-up left it; forgets the error boxes.
    void Restart();

    // The user replaces a box's whole text: its change rule runs.
    void Type(TField box, std::string_view text);
    // The focus leaves a box: its exit rule runs, then the pass. Returns the
    // text of the error box the pass raised, empty when it ran to the end.
    const std::string& Leave(TField box);
    // Enter in a box: the pass runs. Returns as Leave does.
    const std::string& PressEnter();

    const TStandaloneView& View() const { return view_; }
    const TDesignState& State() const { return state_; }
    // The text of the first error box since the last restart; empty when none.
    const std::string& FirstFault() const { return firstFault_; }

private:
    template <typename Rule>
    const std::string& Dispatch(Rule&& rule);

    TDesignState state_;
    TStandaloneView view_;
    TDesignState startState_;
    TStandaloneView startView_;
    std::string lastFault_;
    std::string firstFault_;
};
