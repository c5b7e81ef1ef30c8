#include "design_run.h"

#include "box_events.h"
#include "box_rules.h"
#include "fp_error.h"
#include "messages.h"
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

void TDesignRun::TShownFields::SetFieldState(TField field, TFieldState state) {
    states[static_cast<int>(field)] = state;
    if (state == TFieldState::Replaced && IsInputBox(field))
        replacedSinceTyped[static_cast<int>(field)] = true;
}

TFieldState TDesignRun::State(TField field) const {
    const TFieldState state = shown_.states[static_cast<int>(field)];
    if (IsInputBox(field) && shown_.replacedSinceTyped[static_cast<int>(field)] &&
        (state == TFieldState::Normal || state == TFieldState::Flagged))
        return TFieldState::Replaced;
    return state;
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

namespace {
// The window's error texts are German; each kind of fault in English.
const char* EnglishGloss(EFloatingPointError::Kind kind) {
    using Kind = EFloatingPointError::Kind;
    return kind == Kind::ZeroDivide ? "floating-point division by zero"
           : kind == Kind::Overflow ? "floating-point overflow"
                                    : "invalid floating-point operation";
}
}  // namespace

// An error that escapes a rule is what the window shows in its error box;
// the user closes it and goes on, and so does the run.
template <typename Rule>
void TDesignRun::Dispatch(Rule&& rule) {
    try {
        rule();
    } catch (const EFloatingPointError& error) {
        if (fault_.empty()) fault_ = std::string(error.what()) + " (" + EnglishGloss(error.kind()) + ")";
    }
}

void TDesignRun::Run(const TBoxTexts& texts) {
    state_ = startState_;
    shown_.texts = startShown_.texts;
    shown_.colors = startShown_.colors;
    shown_.states = startShown_.states;
    shown_.replacedSinceTyped = startShown_.replacedSinceTyped;
    shown_.lineCount = 0;
    fault_.clear();
    clamps_.fill(nullptr);

    bool typed = false;
    for (TField box : kBoxTabOrder) {
        const std::optional<std::string_view>& text = texts[static_cast<int>(box)];
        if (!text) continue;
        typed = true;
        WriteField(state_, shown_, box, std::string(*text));  // the user replaces the whole text
        const TClamp* clamp = clamps_[static_cast<int>(box)] = ExitClamp(box, TextToField(Text(box)));
        shown_.replacedSinceTyped[static_cast<int>(box)] = clamp != nullptr;
        Dispatch([&] { BoxExit(state_, shown_, box, Text(box)); });
    }
    if (!typed) Dispatch([&] { BoxKeyPress(state_, shown_, '\r'); });
}

std::span<const std::string> ResultLines(const TDesignRun& run) {
    std::span<const std::string> lines = run.Messages();
    if (!lines.empty() && lines.back() == msg::Prompt) lines = lines.first(lines.size() - 1);
    return lines;
}

bool ChecksObjected(const TDesignRun& run) {
    for (int i = 0; i < kFieldCount; ++i) {
        const TFieldState state = run.State(static_cast<TField>(i));
        if (state == TFieldState::Replaced || state == TFieldState::Flagged ||
            state == TFieldState::OutOfRange)
            return true;
    }
    return false;
}
