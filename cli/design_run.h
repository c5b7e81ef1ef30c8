#pragma once

// The one place where the command line meets the design core: a session that
// types the given design (TDesignSession::TypeDesign) and what the window then
// shows, read back field by field. The full stop is the decimal separator
// throughout.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "design_session.h"
#include "fields.h"
#include "result_table.h"


// The field an option or a column is named after: the control name.
std::optional<TField> FieldNamed(std::string_view name);

class TDesignRun {
public:
    void Run(const TBoxTexts& texts);

    const std::string& Text(TField field) const { return session_.View().Text(field); }
    // The state the last pass left; a box given another value by its limit
    // on leaving or by any pass since it was typed stays replaced, though a
    // later pass finds the new value normal: the design uses it all the same.
    TFieldState State(TField field) const { return session_.StateSinceTyped(field); }
    // Whether the field holds a number of the last pass: a result the pass
    // did not reach when it failed holds a stale one.
    bool Computed(TField field) const {
        return IsInputBox(field) || session_.View().State(field) != TFieldState::NotComputed;
    }
    // The parameter or result the field shows, as the design holds it.
    double Value(TField field) const { return ::Value(session_.State(), field); }
    // The session the run drove, for the design aids.
    const TDesignSession& Session() const { return session_; }
    std::span<const std::string> Messages() const { return session_.View().Messages(); }
    // The error box's text of the first pass that failed, with an English
    // gloss: "Gleitkommaüberlauf (floating-point overflow)"; empty when none did.
    const std::string& Fault() const { return fault_; }
    // Whether a limit or a pass gave the box another value since it was typed.
    bool GivenAnotherValue(TField box) const { return session_.GivenAnotherValue(box); }
    // The limit a typed box applied on leaving it; null when it kept the value.
    const TClamp* Clamp(TField box) const { return session_.ExitClampOf(box); }

    // The design aids of the run's design (design_aids_table.h), computed
    // once a run; without standardValues the part stress only.
    const TResultTable& Aids(bool standardValues = true) const;

private:
    TDesignSession session_;  // the full stop is the separator
    std::string fault_;
    mutable TResultTable aids_;  // refilled from run to run
    mutable bool aidsFresh_ = false;
    mutable bool aidsWithStandardValues_ = false;
};

// The message lines without the window's closing prompt to type on: what a
// row of csv or json carries.
std::span<const std::string> ResultLines(const TDesignRun& run);

// Whether a check replaced, flagged or marked out of range any field.
inline bool ChecksObjected(const TDesignRun& run) { return run.Session().ChecksObjected(); }
