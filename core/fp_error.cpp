#include "fp_error.h"

#include <utility>

namespace {
const char* MessageOf(EFloatingPointError::Kind kind) {
    switch (kind) {
        case EFloatingPointError::Kind::ZeroDivide: return "Gleitkommadivision durch Null";
        case EFloatingPointError::Kind::Overflow: return "Gleitkommaüberlauf";
        case EFloatingPointError::Kind::InvalidOp: break;
    }
    return "Ungültige Gleitkommaoperation";
}
}  // namespace

EFloatingPointError::EFloatingPointError(Kind kind)
    : std::runtime_error(MessageOf(kind)), kind_(kind) {}

void ThrowOnFloatingPointFault(unsigned faults) {
    using Kind = EFloatingPointError::Kind;
    if (faults & TCheckedDouble::kOverflow) throw EFloatingPointError(Kind::Overflow);
    if (faults & TCheckedDouble::kZeroDivide) throw EFloatingPointError(Kind::ZeroDivide);
    if (faults & TCheckedDouble::kInvalid) throw EFloatingPointError(Kind::InvalidOp);
}

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

std::string_view FaultGloss(const std::string& errorBoxText) {
    using Kind = EFloatingPointError::Kind;
    constexpr std::pair<Kind, std::string_view> kGlosses[] = {
        {Kind::ZeroDivide, "floating-point division by zero"},
        {Kind::Overflow, "floating-point overflow"},
        {Kind::InvalidOp, "invalid floating-point operation"}};
    for (const auto& [kind, gloss] : kGlosses)
        if (ErrorBoxText(EFloatingPointError(kind).what()) == errorBoxText) return gloss;
    return {};
}
