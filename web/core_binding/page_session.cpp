#include "page_session.h"

#include "box_events.h"
#include "box_rules.h"
#include "fp_error.h"
#include "number_text.h"

void TPageSession::Start(std::string_view separator) {
    SetDecimalSeparator(separator);
    state_ = TDesignState{};
    view_ = TStandaloneView{};
    fault_.clear();
    WriteStartValues(state_, view_);
}

// An arithmetic error ends the rule where it happened, as in the window;
// what was written so far stays, and the page shows the error's dialog.
template <typename Rule>
void TPageSession::Dispatch(Rule&& rule) {
    fault_.clear();
    try {
        rule();
    } catch (const EFloatingPointError& error) {
        fault_ = ErrorBoxText(error.what());
    }
    view_.history.clear();  // nobody reads it here; it would only grow
}

void TPageSession::Type(TField box, std::string_view text) {
    Dispatch([&] {
        // The box already shows what the user typed; its change rule follows.
        view_.texts[static_cast<int>(box)] = text;
        BoxChange(state_, view_, box, text);
    });
}

void TPageSession::Leave(TField box) {
    Dispatch([&] { BoxExit(state_, view_, box, view_.Text(box)); });
}

void TPageSession::Enter() {
    Dispatch([&] { BoxKeyPress(state_, view_, '\r'); });
}
