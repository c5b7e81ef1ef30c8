#pragma once

// The one place where the command line meets the design core. A run restores
// the window as start-up leaves it, then types each given box's text and
// leaves the box, in the window's tab order, exactly as a user would; with no
// box given it presses Enter in u_led. What the window then shows is read back
// field by field. The full stop is the decimal separator throughout.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design_session.h"
#include "fields.h"

// The texts to type, indexed by input box; nothing leaves a box alone.
using TBoxTexts = std::array<std::optional<std::string_view>, kInputBoxCount>;

// Whether a box reads the text as a number (a text it does not read would
// empty the box and count as 0).
bool BoxReadsNumber(std::string_view text);

// The field an option or a column is named after: the control name.
std::optional<TField> FieldNamed(std::string_view name);

class TDesignRun {
public:
    void Run(const TBoxTexts& texts);

    const std::string& Text(TField field) const { return session_.View().Text(field); }
    TFieldState State(TField field) const { return StateOf(session_.View().Color(field)); }
    // The parameter or result the field shows, as the design holds it.
    double Value(TField field) const { return ::Value(session_.State(), field); }
    // The session the run drove, for the design aids.
    const TDesignSession& Session() const { return session_; }
    std::span<const std::string> Messages() const { return session_.View().Messages(); }
    // The text of the first error box a pass raised; empty when none did.
    const std::string& Fault() const { return session_.FirstFault(); }
    // The state a typed box showed right after the pass its leaving ran. A
    // later pass may show it normal again: the replaced value then passes
    // its checks, and only the last pass's messages are shown.
    TFieldState StateOnLeaving(TField box) const { return stateOnLeaving_[static_cast<int>(box)]; }

private:
    TDesignSession session_;  // the full stop is the separator
    std::array<TFieldState, kInputBoxCount> stateOnLeaving_{};
};
