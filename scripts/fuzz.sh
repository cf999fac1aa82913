#!/bin/bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for
# SECONDS seconds (default 60) on its seed corpus, one after another.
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
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  work="$build/corpus/$name"
  mkdir -p "$work" "$build/findings/$name"
  echo "== $t for ${seconds}s"
  "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/findings/$name/" \
    "$work" "fuzz/corpus/$name" 2>&1 | grep -E "^(#[0-9]+.*DONE|stat::|==|SUMMARY|.*ERROR)" || true
done
