#pragma once

// The one place where the command line meets the design core. A run restores
// the window as start-up leaves it, then types each given box's text and
// leaves the box, in the window's tab order, exactly as a user would; with no
// box given it presses Enter in u_led. What the window then shows is read back
// field by field. The full stop is the decimal separator throughout.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design_state.h"
#include "field_facts.h"
#include "standalone_view.h"

// TEMPORARY until the core names the states of its colours.
enum class TFieldState { Normal, OutOfRange, Replaced };
std::string_view StateName(TFieldState state);

// The texts to type, indexed by input box; nothing leaves a box alone.
using TBoxTexts = std::array<std::optional<std::string_view>, kInputBoxCount>;

// The order in which Tab walks the boxes from the start-up focus in u_led;
// u_f, no tab stop, is reached last by a click.
inline constexpr std::array<TField, kInputBoxCount> kTabOrder{
    TField::u_led, TField::i_led, TField::r_sense, TField::u_in, TField::Lin, TField::u_f};

// Whether a box reads the text as a number (a text it does not read would
// empty the box and count as 0).
bool BoxReadsNumber(std::string_view text);

// The field an option or a column is named after: the control name.
std::optional<TField> FieldNamed(std::string_view name);

class TDesignRun {
public:
    TDesignRun();

    void Run(const TBoxTexts& texts);

    const std::string& Text(TField field) const { return view_.Text(field); }
    TFieldState State(TField field) const;
    // The parameter or result the field shows, as the design holds it.
    double Value(TField field) const { return state_.*Facts(field).value; }
    const std::vector<std::string>& Messages() const { return view_.messages; }
    // The text of the first error box a pass raised; empty when none did.
    const std::string& Fault() const { return fault_; }
    // The state a typed box showed right after the pass its leaving ran. A
    // later pass may show it normal again: the replaced value then passes
    // its checks, and only the last pass's messages are shown.
    TFieldState StateOnLeaving(TField box) const { return stateOnLeaving_[static_cast<int>(box)]; }

private:
    template <typename Rule>
    void Dispatch(Rule&& rule);

    TDesignState state_;
    TStandaloneView view_{state_};
    // The window as start-up leaves it, restored before every run.
    TDesignState startState_;
    std::array<std::string, kFieldCount> startTexts_;
    std::array<std::optional<TColor>, kFieldCount> startColors_;
    std::string fault_;
    std::array<TFieldState, kInputBoxCount> stateOnLeaving_{};
};
