#include "design_run.h"

#include "number_text.h"

bool BoxReadsNumber(std::string_view text) {
    return StrToFloat(text).has_value();
}

std::optional<TField> FieldNamed(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i)
        if (FieldName(static_cast<TField>(i)) == name) return static_cast<TField>(i);
    return std::nullopt;
}

void TDesignRun::Run(const TBoxTexts& texts) {
    session_.Restart();
    stateOnLeaving_.fill(TFieldState::Normal);

    bool typed = false;
    for (TField box : kBoxTabOrder) {
        const std::optional<std::string_view>& text = texts[static_cast<int>(box)];
        if (!text) continue;
        typed = true;
        session_.Type(box, *text);  // the user replaces the whole text
        session_.Leave(box);
        stateOnLeaving_[static_cast<int>(box)] = State(box);
    }
    if (!typed) session_.PressEnter();
}
