#pragma once

#include <stdexcept>
#include <string>

#include "fp_flags.h"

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

// Throws EFloatingPointError when one of the sticky fault flags (fp_flags.h) is raised.
// An overflow wins over a zero divisor and both over an invalid operation: an
// infinity that one of them made is what turns a later operation invalid.
void ThrowOnFloatingPointFault(int raisedFlags);

// Evaluates one formula on its arguments and throws when it divided by zero,
// overflowed or was invalid. No hardware traps: the flags are cleared before
// and read after; underflow and inexact results pass silently. The formulas
// live in their own translation unit, so the call cannot move across the flag
// accesses.
template <typename Formula, typename... Args>
double Checked(Formula formula, Args... args) {
    fp_flags::ClearFaults();
    const double result = formula(args...);
    if (const int raised = fp_flags::Faults()) ThrowOnFloatingPointFault(raised);
    return result;
}

// The text of the error box for a message: a full stop is appended when the
// message's last character sorts after the full stop.
std::string ErrorBoxText(const std::string& message);
