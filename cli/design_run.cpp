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

void TDesignRun::Run(const TBoxTexts& texts) {
    const std::string& fault = session_.TypeDesign(texts);
    fault_ = fault.empty() ? std::string() : WithEnglishGloss(fault);
}

std::span<const std::string> ResultLines(const TDesignRun& run) {
    std::span<const std::string> lines = run.Messages();
    if (!lines.empty() && lines.back() == msg::Prompt) lines = lines.first(lines.size() - 1);
    return lines;
}
