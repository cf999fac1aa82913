# Sourced by the compare scripts (compare-cli.sh, compare-forms.sh): builds
# mestul-cli of a reference revision and of the working tree, and sets
# REFERENCE_CLI and CURRENT_CLI to them.
#
# The first argument of the calling script, when it is no option, is the
# revision (default: main), checked out into a temporary worktree and built
# there; REFERENCE_CLI=path uses a binary built before instead.  The current
# binary is built in BUILD (default: build).  What is left of the arguments is
# in "$@" again for the caller (source it without arguments, so that it reads
# and shifts the caller's own).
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
CURRENT_CLI="$BUILD/cli/mestul-cli"
