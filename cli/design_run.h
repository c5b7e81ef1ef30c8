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
#include <vector>

#include "design_state.h"
#include "design_view.h"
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
    TDesignRun();

    void Run(const TBoxTexts& texts);

    const std::string& Text(TField field) const { return shown_.texts[static_cast<int>(field)]; }
    // The state the last pass left; a box given another value by an exit
    // clamp or any pass since it was typed stays replaced, though a later
    // pass finds the new value normal: the design uses it all the same.
    TFieldState State(TField field) const;
    // Whether the field holds a number of the last pass: a result the pass
    // did not reach when it failed holds a stale one.
    bool Computed(TField field) const {
        return IsInputBox(field) || shown_.states[static_cast<int>(field)] != TFieldState::NotComputed;
    }
    // The parameter or result the field shows, as the design holds it.
    double Value(TField field) const { return ::Value(state_, field); }
    std::span<const std::string> Messages() const {
        return std::span(shown_.lines.data(), shown_.lineCount);
    }
    // The error box's text of the first pass that failed, with an English
    // gloss: "Gleitkommaüberlauf (floating-point overflow)"; empty when none did.
    const std::string& Fault() const { return fault_; }
    // Whether an exit clamp or a pass replaced the box's value since it was typed.
    bool GivenAnotherValue(TField box) const { return shown_.replacedSinceTyped[static_cast<int>(box)]; }
    // The limit a typed box applied on leaving it; null when it kept the value.
    const TClamp* Clamp(TField box) const { return clamps_[static_cast<int>(box)]; }

private:
    // What the window shows, kept without a window. Message lines reuse
    // their strings from run to run, so that a sweep allocates nothing.
    struct TShownFields : TDesignView {
        std::array<std::string, kFieldCount> texts;
        std::array<std::optional<TColor>, kFieldCount> colors;
        std::array<TFieldState, kFieldCount> states{};
        // Replaced by any pass since the box was typed (or since start-up).
        std::array<bool, kInputBoxCount> replacedSinceTyped{};
        std::vector<std::string> lines;
        std::size_t lineCount = 0;

        void ClearMessages() override { lineCount = 0; }
        void AddMessage(std::string_view line) override;
        bool ShowsText(TField field, std::string_view text) const override {
            return texts[static_cast<int>(field)] == text;
        }
        void ShowFieldText(TField field, const std::string& text) override {
            texts[static_cast<int>(field)] = text;
        }
        void SetFieldColor(TField field, TColor color) override {
            colors[static_cast<int>(field)] = color;
        }
        void SetFieldState(TField field, TFieldState state) override;
    };

    template <typename Rule>
    void Dispatch(Rule&& rule);

    TDesignState state_;
    TShownFields shown_;
    // The window as start-up leaves it, restored before every run.
    TDesignState startState_;
    TShownFields startShown_;
    std::string fault_;
    std::array<const TClamp*, kInputBoxCount> clamps_{};
};

// The message lines without the window's closing prompt to type on: what a
// row of csv or json carries.
std::span<const std::string> ResultLines(const TDesignRun& run);

// Whether a check replaced, flagged or marked out of range any field.
bool ChecksObjected(const TDesignRun& run);
