#include "fp_error.h"

#include <array>

namespace {

using Kind = EFloatingPointError::Kind;

// In the order a fault wins over the others: an infinity that an overflow or
// a zero divisor made is what turns a later operation invalid.
constexpr std::array<TFaultFacts, 3> kFaults{{
    {Kind::Overflow, TCheckedDouble::kOverflow, "Gleitkommaüberlauf", "floating-point overflow"},
    {Kind::ZeroDivide, TCheckedDouble::kZeroDivide, "Gleitkommadivision durch Null",
     "floating-point division by zero"},
    {Kind::InvalidOp, TCheckedDouble::kInvalid, "Ungültige Gleitkommaoperation",
     "invalid floating-point operation"},
}};

// The row whose error box shows the text; null for a text no fault writes.
const TFaultFacts* FaultShowing(std::string_view errorBoxText) {
    for (const TFaultFacts& facts : kFaults)
        if (ErrorBoxText(std::string(facts.words)) == errorBoxText) return &facts;
    return nullptr;
}

}  // namespace

const TFaultFacts& FaultFacts(Kind kind) {
    for (const TFaultFacts& facts : kFaults)
        if (facts.kind == kind) return facts;
    return kFaults.back();
}

EFloatingPointError::EFloatingPointError(Kind kind)
    : std::runtime_error(std::string(FaultFacts(kind).words)), kind_(kind) {}

void ThrowOnFloatingPointFault(unsigned faults) {
    for (const TFaultFacts& facts : kFaults)
        if (faults & facts.bit) throw EFloatingPointError(facts.kind);
}

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

std::string_view FaultGloss(std::string_view errorBoxText) {
    const TFaultFacts* facts = FaultShowing(errorBoxText);
    return facts ? facts->gloss : std::string_view();
}

std::string FaultWithGloss(std::string_view errorBoxText) {
    const TFaultFacts* facts = FaultShowing(errorBoxText);
    if (!facts) return std::string(errorBoxText);
    std::string text(facts->words);
    return text.append(" (").append(facts->gloss).append(")");
}
