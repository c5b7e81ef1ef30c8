#include "design_run.h"

#include "box_events.h"
#include "box_rules.h"
#include "fp_error.h"
#include "number_text.h"
#include "standalone_view.h"

bool BoxReadsNumber(std::string_view text) {
    SetDecimalSeparator(".");
    return StrToFloat(text).has_value();
}

std::optional<TField> FieldNamed(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i)
        if (FieldName(static_cast<TField>(i)) == name) return static_cast<TField>(i);
    return std::nullopt;
}

void TDesignRun::TShownFields::AddMessage(std::string_view line) {
    if (lineCount == lines.size()) lines.emplace_back();
    lines[lineCount++].assign(line);
}

// The window as it is built, then the start-up write of the six defaults.
TDesignRun::TDesignRun() {
    SetDecimalSeparator(".");
    const TStandaloneView built;
    shown_.texts = built.texts;
    shown_.colors = built.colors;
    WriteStartValues(state_, shown_);
    startState_ = state_;
    startShown_ = shown_;
}

// An error that escapes a rule is what the window shows in its error box;
// the user closes it and goes on, and so does the run.
template <typename Rule>
void TDesignRun::Dispatch(Rule&& rule) {
    try {
        rule();
    } catch (const EFloatingPointError& error) {
        if (fault_.empty()) fault_ = ErrorBoxText(error.what());
    }
}

void TDesignRun::Run(const TBoxTexts& texts) {
    state_ = startState_;
    shown_.texts = startShown_.texts;
    shown_.colors = startShown_.colors;
    shown_.lineCount = 0;
    fault_.clear();
    stateOnLeaving_.fill(TFieldState::Normal);

    bool typed = false;
    for (TField box : kBoxTabOrder) {
        const std::optional<std::string_view>& text = texts[static_cast<int>(box)];
        if (!text) continue;
        typed = true;
        WriteField(state_, shown_, box, std::string(*text));  // the user replaces the whole text
        Dispatch([&] { BoxExit(state_, shown_, box, Text(box)); });
        stateOnLeaving_[static_cast<int>(box)] = State(box);
    }
    if (!typed) Dispatch([&] { BoxKeyPress(state_, shown_, '\r'); });
}
