#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

// A double that carries the faults of the arithmetic that made it. IEEE 754
// defines each fault by an operation's operands and its result, so they are
// found here, operation by operation, the same on every processor and in
// WebAssembly, which has no status flags to read:
// - overflow: finite operands and an infinite result;
// - zero divide: a finite non-zero number divided by a zero;
// - invalid operation: a NaN result from operands that are not NaN, or any
//   operation on a signalling NaN.
// Underflow and inexact results pass silently. A result keeps the faults of
// its operands, so a formula's value tells every fault on the way to it, also
// of an intermediate result that overflowed where the final one is finite.
class TCheckedDouble {
public:
    enum TFault : unsigned { kZeroDivide = 1, kOverflow = 2, kInvalid = 4 };

    constexpr TCheckedDouble(double value) : value_(value) {}  // NOLINT: numbers mix freely

    double Value() const { return value_; }
    unsigned Faults() const { return faults_; }

    friend TCheckedDouble operator+(TCheckedDouble a, TCheckedDouble b) {
        return Made(a.value_ + b.value_, a, b, false);
    }
    friend TCheckedDouble operator-(TCheckedDouble a, TCheckedDouble b) {
        return Made(a.value_ - b.value_, a, b, false);
    }
    friend TCheckedDouble operator*(TCheckedDouble a, TCheckedDouble b) {
        return Made(a.value_ * b.value_, a, b, false);
    }
    friend TCheckedDouble operator/(TCheckedDouble a, TCheckedDouble b) {
        return Made(a.value_ / b.value_, a, b, true);
    }
    // The magnitude: a sign change, never a fault.
    friend TCheckedDouble Abs(TCheckedDouble a) {
        a.value_ = FromBits(Bits(a.value_) & ~kSign);
        return a;
    }
    // The square root: of a number below zero it is an invalid operation;
    // it never overflows.
    friend TCheckedDouble Sqrt(TCheckedDouble a) {
        TCheckedDouble r(std::sqrt(a.value_));
        r.faults_ = a.faults_;
        const uint64_t x = Bits(a.value_);
        if (IsSignalingNan(x) || (!IsNan(x) && IsNan(Bits(r.value_)))) r.faults_ |= kInvalid;
        return r;
    }
    // The smaller of two numbers, with the faults of both. The comparison of
    // a NaN is an invalid operation, as an ordered comparison is.
    friend TCheckedDouble Min(TCheckedDouble a, TCheckedDouble b) {
        const bool unordered = IsNan(Bits(a.value_)) || IsNan(Bits(b.value_));
        TCheckedDouble r(unordered ? std::numeric_limits<double>::quiet_NaN()
                                   : b.value_ < a.value_ ? b.value_ : a.value_);
        r.faults_ = a.faults_ | b.faults_ | (unordered ? unsigned{kInvalid} : 0u);
        return r;
    }
    // The next whole number up: exact, never a fault of its own.
    friend TCheckedDouble Ceil(TCheckedDouble a) {
        TCheckedDouble r(std::ceil(a.value_));
        r.faults_ = a.faults_ | (IsSignalingNan(Bits(a.value_)) ? unsigned{kInvalid} : 0u);
        return r;
    }

private:
    static constexpr uint64_t kSign = uint64_t{1} << 63;
    static constexpr uint64_t kExponent = uint64_t{0x7FF} << 52;
    static constexpr uint64_t kQuiet = uint64_t{1} << 51;

    // Classified on the bits: a comparison of doubles could itself raise
    // the invalid flag on a NaN.
    static uint64_t Bits(double x) {
        uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits;
    }
    static double FromBits(uint64_t bits) {
        double x;
        std::memcpy(&x, &bits, sizeof x);
        return x;
    }
    static bool IsFinite(uint64_t bits) { return (bits & kExponent) != kExponent; }
    static bool IsNan(uint64_t bits) { return (bits & ~kSign) > kExponent; }
    static bool IsSignalingNan(uint64_t bits) { return IsNan(bits) && !(bits & kQuiet); }
    static bool IsZero(uint64_t bits) { return (bits & ~kSign) == 0; }

    // The result of one operation on a and b, with their faults and its own.
    static TCheckedDouble Made(double result, TCheckedDouble a, TCheckedDouble b, bool divides) {
        TCheckedDouble r(result);
        r.faults_ = a.faults_ | b.faults_;
        // A finite result, the common case, raises nothing.
        if (!IsFinite(Bits(result))) [[unlikely]]
            r.faults_ |= Raised(result, a.value_, b.value_, divides);
        return r;
    }

    // The fault one operation with a result that is not finite raised.
    [[gnu::noinline, gnu::cold]] static unsigned Raised(double result, double a, double b,
                                                        bool divides) {
        const uint64_t bits = Bits(result);
        const uint64_t x = Bits(a), y = Bits(b);
        if (IsNan(bits))
            return IsSignalingNan(x) || IsSignalingNan(y) || (!IsNan(x) && !IsNan(y)) ? unsigned{kInvalid} : 0u;
        if (!IsFinite(x) || !IsFinite(y)) return 0;  // an infinity in is exact, not an overflow
        return divides && IsZero(y) ? unsigned{kZeroDivide} : unsigned{kOverflow};
    }

    double value_;
    unsigned faults_ = 0;
};
