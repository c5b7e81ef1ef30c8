#include "design_run.h"

#include "fp_error.h"
#include "messages.h"

std::optional<TField> FieldNamed(std::string_view name) {
    for (int i = 0; i < kFieldCount; ++i)
        if (FieldName(static_cast<TField>(i)) == name) return static_cast<TField>(i);
    return std::nullopt;
}

namespace {

// The error box's text, "Gleitkommaüberlauf.", as the command line tells it:
// the window's words without the full stop, then what they mean in English.
std::string WithEnglishGloss(const std::string& errorBoxText) {
    using Kind = EFloatingPointError::Kind;
    constexpr std::pair<Kind, const char*> kGlosses[] = {
        {Kind::ZeroDivide, "floating-point division by zero"},
        {Kind::Overflow, "floating-point overflow"},
        {Kind::InvalidOp, "invalid floating-point operation"}};
    for (const auto& [kind, gloss] : kGlosses) {
        const std::string words = EFloatingPointError(kind).what();
        if (ErrorBoxText(words) == errorBoxText) return words + " (" + gloss + ")";
    }
    return errorBoxText;
}

}  // namespace

TFieldState TDesignRun::State(TField field) const {
    const TFieldState state = session_.View().State(field);
    if (IsInputBox(field) && replacedSinceTyped_[static_cast<int>(field)] &&
        (state == TFieldState::Normal || state == TFieldState::Flagged))
        return TFieldState::Replaced;
    return state;
}

void TDesignRun::NoteReplacements() {
    for (int i = 0; i < kInputBoxCount; ++i)
        if (session_.View().ReplacedInPass(static_cast<TField>(i))) replacedSinceTyped_[i] = true;
}

void TDesignRun::Run(const TBoxTexts& texts) {
    session_.Restart();
    replacedSinceTyped_.fill(false);
    clamps_.fill(nullptr);

    bool typed = false;
    for (TField box : kBoxTabOrder) {
        const std::optional<std::string_view>& text = texts[static_cast<int>(box)];
        if (!text) continue;
        typed = true;
        session_.Type(box, *text);  // the user replaces the whole text
        const TClamp* clamp = clamps_[static_cast<int>(box)] = ExitClamp(box, TextToField(Text(box)));
        replacedSinceTyped_[static_cast<int>(box)] = clamp != nullptr;
        session_.Leave(box);
        NoteReplacements();
    }
    if (!typed) {
        session_.PressEnter();
        NoteReplacements();
    }
    fault_ = session_.FirstFault().empty() ? std::string() : WithEnglishGloss(session_.FirstFault());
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
