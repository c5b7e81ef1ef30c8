#include "random_stream.h"

#include <cmath>

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

TRandomStream::TRandomStream(std::uint64_t seed) {
    for (std::uint64_t& word : s_) word = SplitMix64(seed);
}

std::uint64_t TRandomStream::NextBits() {
    const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

double TRandomStream::Uniform() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

double TRandomStream::Normal() {
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_;
    }
    double u, v, s;
    do {
        u = 2 * Uniform() - 1;
        v = 2 * Uniform() - 1;
        s = u * u + v * v;
    } while (s >= 1 || s == 0);
    const double factor = std::sqrt(-2 * CoreLog(s) / s);  // sqrt is exact in IEEE 754
    spare_ = v * factor;
    hasSpare_ = true;
    return u * factor;
}

double CoreLog(double x) {
    // x = m * 2^e with m in [sqrt(1/2), sqrt(2)); frexp and scaling by two are exact.
    int e = 0;
    double m = std::frexp(x, &e);  // m in [1/2, 1)
    if (m < 0.70710678118654752440) {
        m *= 2;
        --e;
    }
    // log(m) = 2 atanh(z), z = (m - 1) / (m + 1), |z| < 0.172: the odd series
    // z + z^3/3 + ... has converged to a double after 14 terms.
    const double z = (m - 1) / (m + 1);
    const double z2 = z * z;
    double series = 0;
    for (int k = 27; k >= 1; k -= 2) series = 1.0 / k + z2 * series;
    constexpr double kLn2Hi = 0.693147180369123816490;  // ln 2 split: e * hi is exact
    constexpr double kLn2Lo = 1.90821492927058770002e-10;
    return (e * kLn2Hi + (2 * z * series + e * kLn2Lo));
}
