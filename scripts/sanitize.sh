#!/usr/bin/env bash
# Builds the project a second time with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/) and runs its tests there. Any
# sanitizer report ends the test process with a failure, so ctest fails.
#
# The window tests run there too: offscreen, and the real program under Xvfb,
# where LeakSanitizer checks the process after an edit and Alt+E (a leak makes
# its exit status non-zero). MIC_SANITIZE_UI=OFF leaves the window out.
set -euo pipefail
cd "$(dirname "$0")/.."

ui="${MIC_SANITIZE_UI:-ON}"
jobs="${MIC_JOBS:-$(nproc)}"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIC_SANITIZE=ON -DMIC_BUILD_UI="$ui" -DMIC_BUILD_BENCH=OFF -DMIC_BUILD_WEB=OFF >/dev/null
cmake --build build-asan -j"$jobs"

# halt_on_error with -fno-sanitize-recover: the first report kills the test.
# No strict_string_checks: the X keyboard library strndup()s unterminated
# buffers, which is allowed.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Only leaks that libraries outside the project own are suppressed, each with its reason.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j"$jobs"
