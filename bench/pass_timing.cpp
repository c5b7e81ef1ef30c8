// Time of one recalculation pass, with no benchmark library, so that the same
// program runs natively and in WebAssembly under Node.js
// (bench/wasm_vs_native.sh compares the two). The pass alternates between two
// supplies, so every field is written anew each time, as after a real edit.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "design_session.h"

int main() {
    TDesignSession session;
    const char* supplies[] = {"12", "15"};
    constexpr int kPasses = 20000;
    double best = 1e300;
    for (int round = 0; round < 7; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPasses; ++i) {
            session.Type(TField::u_in, supplies[i & 1]);
            session.Leave(TField::u_in);
        }
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / kPasses);
    }
    if (!session.FirstFault().empty()) return 1;
    std::printf("%.0f ns per edit and pass (u_in typed and left; best of 7 rounds of %d)\n", best,
                kPasses);
    return 0;
}
