#include "design_session.h"

#include "box_events.h"
#include "box_rules.h"
#include "fp_error.h"

TDesignSession::TDesignSession(TDecimalSeparator separator) : view_(separator) {
    WriteStartValues(state_, view_);
    startState_ = state_;
    startView_ = view_;
}

TDesignSession::TDesignSession(const TDesignState& state, const TStandaloneView& view)
    : TDesignSession(view.DecimalSeparator()) {
    state_ = state;
    view_.ShowAs(view);
}

void TDesignSession::Restart() {
    state_ = startState_;
    view_.ShowAs(startView_);
    firstFault_.clear();
}

void TDesignSession::Type(TField box, std::string_view text) {
    WriteField(state_, view_, box, std::string(text));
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
    return lastFault_;
}

const std::string& TDesignSession::Leave(TField box) {
    return Dispatch([&] { BoxExit(state_, view_, box, view_.Text(box)); });
}

const std::string& TDesignSession::PressEnter() {
    return Dispatch([&] { BoxKeyPress(state_, view_, '\r'); });
}
