#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "design_state.h"
#include "standalone_view.h"

// The texts to type into a design, indexed by input box; a box without one
// is left alone.
using TBoxTexts = std::array<std::optional<std::string_view>, kInputBoxCount>;

// The chip's three constants. The window always computes with the datasheet's
// typical values; a tolerance study types designs on a chip at the ends of
// their spreads.
struct TChipConstants {
    double V_sense_high = TDesignState{}.V_sense_high;  // V
    double V_sense_low = TDesignState{}.V_sense_low;    // V
    double R_switch = TDesignState{}.R_switch;          // ohm
};

// The window without a window: one design, what its fields show, the events a
// user makes and the error box they may raise. It starts as start-up leaves
// the window; every front end that has no window of its own (the command
// line, the web page, the design aids) drives the core through it, and the
// design's own operations (typing a whole design, a trial of one value)
// live here so that each front end calls them rather than writing them again.
class TDesignSession {
public:
    explicit TDesignSession(TDecimalSeparator separator = {});
    // A session for a study that reads the results from State(): the view
    // keeps no result texts (TStandaloneView::TResults::Hidden).
    static TDesignSession WithoutResultTexts();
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

    // A whole design from start-up: each given box's text typed and the box
    // left, in the window's tab order, as a user would; with no box given,
    // Enter in the first box. Returns the first error box of those passes.
    const std::string& TypeDesign(const TBoxTexts& texts);
    // The same on a chip with other constants: start-up, the constants set,
    // then the boxes typed. The window never calls this; its chip is typical.
    const std::string& TypeDesign(const TBoxTexts& texts, const TChipConstants& chip);
    // Start-up on a chip with other constants (Restart, then the constants set).
    void RestartOnChip(const TChipConstants& chip);
    // A trial design: back to another session's design and view (this
    // session's strings keep their room, so a run of trials allocates
    // nothing), the text typed into the box and the box left. Returns as
    // Leave does. Both sessions must share their decimal separator.
    const std::string& Try(const TDesignSession& shown, TField box, std::string_view text);

    const TStandaloneView& View() const { return view_; }
    const TDesignState& State() const { return state_; }
    // The text of the first error box since the last restart or trial; empty when none.
    const std::string& FirstFault() const { return firstFault_; }
    // The text of the error box of the last event (typing raises none); empty
    // when it completed. The results are stale only when the last pass failed:
    // a completed pass computes every one again.
    const std::string& LastFault() const { return lastFault_; }

    // The state the last pass reported for a field (TStandaloneView::State).
    TFieldState ReportedState(TField field) const { return view_.State(field); }
    // The state of a field's value as typed: a box that its limit on leaving
    // or any pass since gave another value stays replaced, though a later
    // pass finds the new value normal; otherwise the state the pass reported.
    TFieldState StateSinceTyped(TField field) const;
    // Whether a limit or a pass gave the box another value since it was typed.
    bool GivenAnotherValue(TField box) const { return givenAnotherValue_[static_cast<int>(box)]; }
    // The limit the box applied when it was last left; null when it kept the value.
    const TClamp* ExitClampOf(TField box) const { return exitClamps_[static_cast<int>(box)]; }
    // Whether a check replaced, flagged or marked out of range any field
    // since the design was typed.
    bool ChecksObjected() const;

private:
    TDesignSession(TDecimalSeparator separator, TStandaloneView::TResults results);

    template <typename Rule>
    const std::string& Dispatch(Rule&& rule);
    // Forgets what was typed and replaced, and the error boxes.
    void ForgetTyping();

    TDesignState state_;
    TStandaloneView view_;
    // Start-up as the window is built, shared by the copies of a session (a
    // study keeps many of them) and never changed.
    struct TStartUp {
        TDesignState state;
        TStandaloneView view;
    };
    std::shared_ptr<const TStartUp> start_;
    std::string lastFault_;
    std::string firstFault_;
    std::bitset<kInputBoxCount> givenAnotherValue_;
    std::array<const TClamp*, kInputBoxCount> exitClamps_{};
};
