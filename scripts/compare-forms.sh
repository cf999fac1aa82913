#!/bin/sh
# Compares the conjugation commands of mestul-cli (forms, conjugate, answer)
# of a reference revision with the working tree's over every entry of
# data/exam2.stm and many other stems: outputs must be the same byte for byte.
#
#   sh scripts/compare-forms.sh [REVISION] [options of scripts/compare_forms.py]
#
# REVISION (default: main) is checked out into a temporary worktree and its
# mestul-cli built there; REFERENCE_CLI=path uses a binary built before
# instead.  The current binary is built in BUILD (default: build).
set -e
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
JOBS="${JOBS:-8}"
revision=main
case "${1:-}" in
  ""|-*) ;;
  *) revision="$1"; shift ;;
esac

if [ -z "${REFERENCE_CLI:-}" ]; then
  reference_tree="$(mktemp -d)"
  trap 'git worktree remove --force "$reference_tree" >/dev/null 2>&1 || true' EXIT
  git worktree add --detach "$reference_tree" "$revision" >/dev/null
  cmake -S "$reference_tree" -B "$reference_tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMESTUL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$reference_tree/build" --target mestul-cli -j "$JOBS" >/dev/null
  REFERENCE_CLI="$reference_tree/build/cli/mestul-cli"
fi

[ -f "$BUILD/CMakeCache.txt" ] || cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" --target mestul-cli -j "$JOBS" >/dev/null

python3 scripts/compare_forms.py "$REFERENCE_CLI" "$BUILD/cli/mestul-cli" --out "$BUILD/compare-forms" "$@"
