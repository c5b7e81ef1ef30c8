#include "design_run.h"

#include "box_rules.h"
#include "fp_error.h"
#include "number_text.h"

std::string_view StateName(TFieldState state) {
    switch (state) {
        case TFieldState::OutOfRange: return "out of range";
        case TFieldState::Replaced: return "replaced";
        case TFieldState::Normal: break;
    }
    return "normal";
}

bool BoxReadsNumber(std::string_view text) {
    SetDecimalSeparator(".");
    return StrToFloat(text).has_value();
}

std::optional<TField> FieldNamed(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i)
        if (Facts(static_cast<TField>(i)).name == name) return static_cast<TField>(i);
    return std::nullopt;
}

TDesignRun::TDesignRun() {
    SetDecimalSeparator(".");
    WriteStartValues(view_);
    startState_ = state_;
    startTexts_ = view_.texts;
    startColors_ = view_.colors;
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
    view_.texts = startTexts_;
    view_.colors = startColors_;
    view_.messages.clear();
    view_.history.clear();
    fault_.clear();
    stateOnLeaving_.fill(TFieldState::Normal);

    bool typed = false;
    for (TField box : kTabOrder) {
        const std::optional<std::string_view>& text = texts[static_cast<int>(box)];
        if (!text) continue;
        typed = true;
        view_.Type(box, std::string(*text));
        Dispatch([&] { BoxExit(state_, view_, box, view_.Text(box)); });
        stateOnLeaving_[static_cast<int>(box)] = State(box);
    }
    if (!typed) Dispatch([&] { BoxKeyPress(state_, view_, '\r'); });
}

TFieldState TDesignRun::State(TField field) const {
    const std::optional<TColor> color = view_.Color(field);
    if (color == TColor::clRed) return TFieldState::OutOfRange;
    if (color == TColor::clFuchsia) return TFieldState::Replaced;
    return TFieldState::Normal;
}
