#pragma once

#include <cstdint>

// The core's own random numbers, so that one seed draws the same bits on
// every machine and in WebAssembly: the generator is xoshiro256** (Blackman
// and Vigna), its state filled from the seed by splitmix64, and every
// transform below uses only IEEE-exact operations (+, -, *, /, sqrt) and the
// core's own logarithm, never the C library's.
class TRandomStream {
public:
    explicit TRandomStream(std::uint64_t seed);

    std::uint64_t NextBits();
    // Uniform in [0, 1): the top 53 bits as a fraction.
    double Uniform();
    // Standard normal by Marsaglia's polar method, both of its pair used.
    double Normal();

private:
    std::uint64_t s_[4];
    double spare_ = 0;
    bool hasSpare_ = false;
};

// The natural logarithm of a positive finite number from +, -, *, / alone,
// within a few units in the last place: the same bits everywhere.
double CoreLog(double x);
