/*
 * Replays a user's events on a design state and its view. Typing runs only the change rule;
 * leaving a box or pressing Enter goes through Dispatch, which turns an arithmetic error into
 * error box text and notes the boxes the pass replaced. TypeDesign and Try reset the state, view
 * and typing records first, then use those same events.
 */
#include "design_session.h"

#include "box_events.h"
#include "box_rules.h"
#include "fp_error.h"
#include "number_text.h"

TDesignSession::TDesignSession(TDecimalSeparator separator)
    : TDesignSession(separator, TStandaloneView::TResults::Shown) {}

TDesignSession::TDesignSession(TDecimalSeparator separator, TStandaloneView::TResults results)
    : view_(separator, TStandaloneView::THistory::Off, results) {
    WriteStartValues(state_, view_);
    // Copied only after the start values are written, since Restart returns to exactly this.
    start_ = std::make_shared<const TStartUp>(TStartUp{state_, view_});
}

TDesignSession TDesignSession::WithoutResultTexts() {
    return TDesignSession({}, TStandaloneView::TResults::Hidden);
}

TDesignSession::TDesignSession(const TDesignState& state, const TStandaloneView& view)
    : TDesignSession(view.DecimalSeparator()) {
    // The delegated constructor has already saved start-up, so overwriting the design here does
    // not change what Restart restores.
    state_ = state;
    view_.ShowAs(view);
}

void TDesignSession::ForgetTyping() {
    lastFault_.clear();
    firstFault_.clear();
    givenAnotherValue_.reset();
    exitClamps_.fill(nullptr);
}

void TDesignSession::Restart() {
    state_ = start_->state;
    view_.ShowAs(start_->view);
    ForgetTyping();
}

void TDesignSession::Type(TField box, std::string_view text) {
    lastFault_.clear();  // typing raises no error box
    WriteField(state_, view_, box, std::string(text));
    // Fresh text is the user's own value again, so earlier replacements and limits stop counting.
    if (IsInputBox(box)) {
        givenAnotherValue_.reset(static_cast<int>(box));
        exitClamps_[static_cast<int>(box)] = nullptr;
    }
}

// An error that escapes a rule is what the window shows in its error box; the
// user closes it and goes on, and so does the session. What the pass wrote
// before the error stays.
template <typename Rule>
const std::string& TDesignSession::Dispatch(Rule&& rule) {
    lastFault_.clear();
    try {
        rule();
    } catch (const EFloatingPointError& error) {
        lastFault_ = ErrorBoxText(error.what());
        if (firstFault_.empty()) firstFault_ = lastFault_;
    }
    // Runs after a failed pass too. Bits are only set here, so a later pass cannot erase a
    // replacement.
    for (int i = 0; i < kInputBoxCount; ++i)
        if (view_.ReplacedInPass(static_cast<TField>(i))) givenAnotherValue_.set(i);
    return lastFault_;
}

const std::string& TDesignSession::Leave(TField box) {
    if (IsInputBox(box)) {
        // Asked before the exit rule runs, while the view still holds the typed text.
        const TClamp* clamp = ExitClamp(box, TextToField(view_.Text(box), view_.DecimalSeparator()));
        exitClamps_[static_cast<int>(box)] = clamp;
        if (clamp) givenAnotherValue_.set(static_cast<int>(box));
    }
    return Dispatch([&] { BoxExit(state_, view_, box, view_.Text(box)); });
}

const std::string& TDesignSession::PressEnter() {
    return Dispatch([&] { BoxKeyPress(state_, view_, '\r'); });
}

const std::string& TDesignSession::TypeDesign(const TBoxTexts& texts) {
    return TypeDesign(texts, TChipConstants{});
}

void TDesignSession::RestartOnChip(const TChipConstants& chip) {
    Restart();
    // Must follow Restart, which would put the start-up constants back.
    state_.V_sense_high = chip.V_sense_high;
    state_.V_sense_low = chip.V_sense_low;
    state_.R_switch = chip.R_switch;
}

const std::string& TDesignSession::TypeDesign(const TBoxTexts& texts, const TChipConstants& chip) {
    RestartOnChip(chip);
    bool typed = false;
    for (TField box : kBoxTabOrder) {
        const std::optional<std::string_view>& text = texts[static_cast<int>(box)];
        // A given but empty text still counts as typed.
        if (!text) continue;
        typed = true;
        Type(box, *text);  // the user replaces the whole text
        Leave(box);
    }
    // Without this no pass would run and the chip's constants would not reach the results.
    if (!typed) PressEnter();
    return firstFault_;
}

const std::string& TDesignSession::Try(const TDesignSession& shown, TField box, std::string_view text) {
    // The saved start-up is not copied from the shown session.
    state_ = shown.state_;
    view_.ShowAs(shown.view_);
    ForgetTyping();
    Type(box, text);
    return Leave(box);
}

TFieldState TDesignSession::StateSinceTyped(TField field) const {
    const TFieldState state = view_.State(field);
    // Other reported states, such as OutOfRange, take precedence over an earlier replacement.
    if (IsInputBox(field) && GivenAnotherValue(field) &&
        (state == TFieldState::Normal || state == TFieldState::Flagged))
        return TFieldState::Replaced;
    return state;
}

bool TDesignSession::ChecksObjected() const {
    for (int i = 0; i < kFieldCount; ++i) {
        const TFieldState state = StateSinceTyped(static_cast<TField>(i));
        if (state == TFieldState::Replaced || state == TFieldState::Flagged ||
            state == TFieldState::OutOfRange)
            return true;
    }
    return false;
}
