#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A broken property of a fuzz target: say which and what input broke it, then
// abort, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void FuzzFailure(const char* property, std::string_view detail) {
    std::fprintf(stderr, "broken: %s\n  %.*s\n", property, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void FuzzCheck(bool holds, const char* property, std::string_view detail = {}) {
    if (!holds) FuzzFailure(property, detail);
}
