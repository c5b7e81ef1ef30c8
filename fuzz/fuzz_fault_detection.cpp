// Every circuit formula on the same raw doubles, twice: as the core computes
// it now, finding its faults from the operands and results of each operation,
// and as it computed it before on plain doubles, with the faults read from
// the processor's status flags. Both must report the same error (overflow
// before zero divide before invalid operation), or none and the same bits
// (of a NaN only that it is one).
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "checked_double.h"
#include "formulas.h"
#include "fuzz_check.h"
#include "hardware_flags.h"
#include "previous_formulas.h"

namespace {

constexpr int kArguments = 8;
using TArgs = const double*;

struct TFormulaPair {
    const char* name;
    double (*previous)(TArgs);
    TCheckedDouble (*checked)(TArgs);
};

// Both versions of one formula, taking their arguments from a[0] on.
#define MIC_PAIR(name, ...)                                                        \
    TFormulaPair {                                                                  \
        #name, [](TArgs a) { return previous_formula::name(__VA_ARGS__); },         \
            [](TArgs a) { return formula::name(__VA_ARGS__); }                      \
    }

const TFormulaPair kFormulas[] = {
    MIC_PAIR(V_sense_avg, a[0], a[1]),
    MIC_PAIR(V_sense_hyst, a[0], a[1]),
    MIC_PAIR(V_switch, a[0], a[1]),
    MIC_PAIR(R_sense_calc, a[0], a[1]),
    MIC_PAIR(L_1MHz, a[0], a[1], a[2], a[3], a[4], a[5], a[6]),
    MIC_PAIR(L_15kHz, a[0], a[1], a[2], a[3], a[4], a[5], a[6]),
    MIC_PAIR(L_1150kHz, a[0]),
    MIC_PAIR(V_in_min, a[0], a[1], a[2]),
    MIC_PAIR(I_led_pp, a[0], a[1]),
    MIC_PAIR(I_led_actual, a[0], a[1]),
    MIC_PAIR(I_sense_peak, a[0], a[1]),
    MIC_PAIR(f_mic3201, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]),
    MIC_PAIR(T_mic3201, a[0]),
    MIC_PAIR(T_r, a[0], a[1], a[2], a[3], a[4], a[5]),
    MIC_PAIR(T_f, a[0], a[1], a[2], a[3], a[4]),
    MIC_PAIR(duty_cycle, a[0], a[1]),
};
#undef MIC_PAIR

// The error the pass raises for a set of faults, 0 for none.
enum TError { kNone, kOverflow, kZeroDivide, kInvalid };

TError FromFlags(int flags) {
    if (flags & FE_OVERFLOW) return kOverflow;
    if (flags & FE_DIVBYZERO) return kZeroDivide;
    return flags & FE_INVALID ? kInvalid : kNone;
}

TError FromFaults(unsigned faults) {
    if (faults & TCheckedDouble::kOverflow) return kOverflow;
    if (faults & TCheckedDouble::kZeroDivide) return kZeroDivide;
    return faults & TCheckedDouble::kInvalid ? kInvalid : kNone;
}

double FromBits(uint64_t bits) {
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Values where the faults decide, for a tag byte to pick instead of raw bits.
const double kSpecial[] = {
    0.0, -0.0, std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
    DBL_MIN, -DBL_MIN, DBL_MAX, -DBL_MAX, std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
    FromBits(0x7FF0000000000001),  // a signalling NaN
    1.0, -1.0, 0.5, 2.0, 1e154, 1e-154, 1e308, 1e-308, 0.2, 0.18, 0.215, 0.035, 0.1975, 0.3,
    6.8, 12.0, 0.7, 0.6, 47.0, 0.28};
constexpr size_t kSpecialCount = sizeof kSpecial / sizeof kSpecial[0];

void Compare(const TFormulaPair& pair, TArgs a) {
    fp_flags::ClearFaults();
    const double before = pair.previous(a);
    const TError hardware = FromFlags(fp_flags::Faults());
    const TCheckedDouble now = pair.checked(a);
    const TError checked = FromFaults(now.Faults());
    const double value = now.Value();
    // Which of two NaN operands a sum or product passes on depends on the
    // operand order the compiler picks, so NaNs count as equal among themselves.
    const bool sameValue = std::memcmp(&before, &value, sizeof value) == 0 ||
                           (std::isnan(before) && std::isnan(value));
    if (hardware == checked && (hardware != kNone || sameValue)) return;
    char detail[512];
    int n = std::snprintf(detail, sizeof detail, "%s: flags %d, checked %d, %a vs %a; arguments",
                          pair.name, hardware, checked, before, value);
    for (int i = 0; i < kArguments && n > 0 && n < static_cast<int>(sizeof detail); ++i)
        n += std::snprintf(detail + n, sizeof detail - n, " %a", a[i]);
    FuzzFailure("the checked formula raises what the status flags raise", detail);
}

}  // namespace

// Input: eight arguments of nine bytes each, a tag byte and eight raw bytes.
// An even tag takes the raw bytes as a double; an odd one picks a special value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double args[kArguments] = {12, 6.8, 0.6, 0.7, 0.1975, 0.035, 0.21, 47};
    for (int i = 0; i < kArguments && size >= 9 * static_cast<size_t>(i + 1); ++i) {
        const uint8_t* arg = data + 9 * i;
        if (arg[0] & 1)
            args[i] = kSpecial[(arg[0] >> 1) % kSpecialCount];
        else
            std::memcpy(&args[i], arg + 1, sizeof(double));
    }
    for (const TFormulaPair& pair : kFormulas) Compare(pair, args);
    return 0;
}
