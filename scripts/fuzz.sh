#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ (clang++) and runs each one for
# a bounded time on a copy of its committed seed corpus; the corpus grown by
# the run stays in build-fuzz/run/<target>/ and never in the repository.
# Fails when a target crashes or breaks one of its properties; the input that
# did it is in build-fuzz/run/<target>/artifacts/.
#
#   scripts/fuzz.sh                    30 s per target
#   FUZZ_SECONDS=600 scripts/fuzz.sh   longer run (or: scripts/fuzz.sh 600)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-30}}"
jobs="${MIC_JOBS:-$(nproc)}"
targets=(text_to_field format same_texts pass fault_detection)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMIC_FUZZ=ON -DMIC_BUILD_UI=OFF -DMIC_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers -j"$jobs"

export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
failed=()
for target in "${targets[@]}"; do
  work="build-fuzz/run/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp "fuzz/corpus/$target/"* "$work/corpus/"
  seeds=$(ls "$work/corpus" | wc -l)
  if build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed+=("$target")
    grep -A30 -E '^(broken:|==[0-9]+==ERROR)|runtime error' "$work/log" | head -60 || tail -40 "$work/log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/log")
  echo "fuzz_$target: ${runs:-?} runs in ${took:-?} s, corpus $seeds -> $(ls "$work/corpus" | wc -l) inputs: $result"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]} (inputs in build-fuzz/run/<target>/artifacts/)" >&2
  exit 1
fi
