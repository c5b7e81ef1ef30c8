// Monte Carlo designs per second and the worst case of the README's white
// LEDs, with no benchmark library, so that the same program runs natively
// and in WebAssembly under Node.js: `tolerance_timing [DESIGNS]`.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "monte_carlo.h"
#include "support/white_led_study.h"
#include "tolerance.h"

int main(int argc, char** argv) {
    const long long designs = argc > 1 ? std::atoll(argv[1]) : 200000;
    const TDesignPoint nominal = WhiteLeds();
    const TTolerances spreads = WhiteLedSpreads(nominal);

    auto start = std::chrono::steady_clock::now();
    const TWorstCase wc = ComputeWorstCase(nominal, spreads);
    const std::chrono::duration<double, std::milli> worst = std::chrono::steady_clock::now() - start;

    start = std::chrono::steady_clock::now();
    const TMonteCarloResult mc = RunMonteCarlo(wc, {designs, 1, TDistribution::Normal, {FrequencyBand()}});
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("worst case %.2f ms (%lld designs); Monte Carlo %lld designs %.0f ms, %.0f ns per design, "
                "hash %016llx\n",
                worst.count(), wc.designsTyped, mc.count, took.count(), took.count() * 1e6 / designs,
                static_cast<unsigned long long>(mc.hash));
    return 0;
}
