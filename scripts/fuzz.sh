#!/bin/bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs every target
# for SECONDS seconds (default 60) on its seed corpus, all at once, one core
# each; prints each target's figures and any finding.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"; shift || true
build=build-fuzz
CXX="${CXX:-clang++-14}" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMESTUL_FUZZ=ON \
  -DMESTUL_BUILD_GUI=OFF -DMESTUL_BUILD_TESTS=OFF -DMESTUL_BUILD_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "${f%.cpp}")"); done
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  mkdir -p "$build/corpus/$name" "$build/findings/$name" "$build/logs"
  "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$name/" \
    "$build/corpus/$name" "fuzz/corpus/$name" >"$build/logs/$name.log" 2>&1 &
done
wait || true
status=0
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  echo "== $t (${seconds}s): $(grep -E '^#[0-9]+.*DONE' "$build/logs/$name.log" | tail -1)"
  grep -E "^stat::(number_of_executed_units|new_units_added)" "$build/logs/$name.log" || true
  if ls "$build/findings/$name"/* >/dev/null 2>&1; then
    echo "   FINDINGS in $build/findings/$name:"; ls "$build/findings/$name"; status=1
  fi
done
exit $status
