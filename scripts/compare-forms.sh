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
. scripts/reference-cli.sh

python3 scripts/compare_forms.py "$REFERENCE_CLI" "$CURRENT_CLI" --out "$BUILD/compare-forms" "$@"
