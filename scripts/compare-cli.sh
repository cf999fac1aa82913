#!/bin/sh
# Compares mestul-cli of a reference revision with the one of the working tree
# over random inputs (100,000 per command by default): outputs must be the same
# byte for byte.
#
#   sh scripts/compare-cli.sh [REVISION] [options of scripts/compare_cli.py]
#
# REVISION (default: main) is checked out into a temporary worktree and its
# mestul-cli built there; REFERENCE_CLI=path uses a binary built before
# instead.  The current binary is built in BUILD (default: build).  The
# commands, their input generators and the records are in scripts/compare_cli.py.
set -e
cd "$(dirname "$0")/.."
. scripts/reference-cli.sh

python3 scripts/compare_cli.py "$REFERENCE_CLI" "$CURRENT_CLI" --out "$BUILD/compare-cli" --jobs "$JOBS" "$@"
