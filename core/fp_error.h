#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "checked_double.h"

// A floating-point fault of the design arithmetic: a zero divisor, an overflow
// or an invalid operation. The window shows its message in an error box.
class EFloatingPointError : public std::runtime_error {
public:
    enum class Kind { ZeroDivide, Overflow, InvalidOp };

    explicit EFloatingPointError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Throws EFloatingPointError when one of the faults (TCheckedDouble::TFault)
// is set. An overflow wins over a zero divisor and both over an invalid
// operation: an infinity that one of them made is what turns a later
// operation invalid.
void ThrowOnFloatingPointFault(unsigned faults);

// Evaluates one formula on its arguments and throws when any operation on the
// way to its value divided by zero, overflowed or was invalid.
template <typename Formula, typename... Args>
double Checked(Formula formula, Args... args) {
    const TCheckedDouble result = formula(args...);
    if (const unsigned faults = result.Faults()) ThrowOnFloatingPointFault(faults);
    return result.Value();
}

// The text of the error box for a message: a full stop is appended when the
// message's last character sorts after the full stop.
std::string ErrorBoxText(const std::string& message);

// Each fault's facts in one row: its kind, the TCheckedDouble bit that
// raises it, the window's words for it and what they mean in English.
struct TFaultFacts {
    EFloatingPointError::Kind kind;
    unsigned bit;
    std::string_view words;  // "Gleitkommaüberlauf": the error box adds the full stop
    std::string_view gloss;  // "floating-point overflow"
};

const TFaultFacts& FaultFacts(EFloatingPointError::Kind kind);

// The English gloss of an error box's text ("Gleitkommaüberlauf." ->
// "floating-point overflow"); empty for a text no fault writes.
std::string_view FaultGloss(std::string_view errorBoxText);

// The error box's text as the command line tells it: the window's words
// without the full stop, then the gloss, "Gleitkommaüberlauf (floating-point
// overflow)"; a text no fault writes stays as it is.
std::string FaultWithGloss(std::string_view errorBoxText);
