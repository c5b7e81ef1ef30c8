#include "fp_error.h"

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
