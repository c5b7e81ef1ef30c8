#pragma once

#include <cfenv>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define MIC_FP_FLAGS_IN_MXCSR 1
#endif

// The processor's sticky fault flags of double arithmetic (zero divide,
// overflow, invalid operation), read and cleared with no traps enabled: the
// oracle for the faults the core finds from the arithmetic itself. On x86-64
// the doubles are computed in SSE registers, whose status register holds the
// flags; elsewhere <cfenv> reads them.
namespace fp_flags {

inline constexpr int kFaults = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

#ifdef MIC_FP_FLAGS_IN_MXCSR
static_assert(FE_INVALID == 0x01 && FE_DIVBYZERO == 0x04 && FE_OVERFLOW == 0x08,
              "the <cfenv> flags are the SSE status bits");

inline int Faults() { return static_cast<int>(_mm_getcsr()) & kFaults; }

// Writes the status register only when a fault flag is set: rare, and the
// write is the costly part.
inline void ClearFaults() {
    const unsigned int csr = _mm_getcsr();
    if (csr & kFaults) _mm_setcsr(csr & ~static_cast<unsigned int>(kFaults));
}
#else
inline int Faults() { return std::fetestexcept(kFaults); }
inline void ClearFaults() { std::feclearexcept(kFaults); }
#endif

}  // namespace fp_flags
