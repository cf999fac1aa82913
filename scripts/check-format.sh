#!/bin/sh
# Fails, naming the files, when a C or C++ source of src/, app/, cli/, tests/,
# bench/, fuzz/, tools/ or web/ differs from what clang-format makes of it with the
# project's .clang-format.
# Hand-aligned tables are fenced with // clang-format off / on.
#   sh scripts/check-format.sh          check (make test runs this first)
#   sh scripts/check-format.sh --fix    rewrite the files in place
set -eu
cd "$(dirname "$0")/.."
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
command -v "$CLANG_FORMAT" >/dev/null || { echo "check-format: $CLANG_FORMAT not found (sh scripts/install-deps.sh)" >&2; exit 2; }
files=$(find src app cli tests bench fuzz tools web -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) | sort)
if [ "${1:-}" = --fix ]; then
  # shellcheck disable=SC2086
  "$CLANG_FORMAT" -i $files
  exit 0
fi
bad=""
for f in $files; do
  "$CLANG_FORMAT" --dry-run --Werror "$f" >/dev/null 2>&1 || bad="$bad $f"
done
if [ -n "$bad" ]; then
  echo "check-format: these files differ from clang-format's layout (sh scripts/check-format.sh --fix):" >&2
  for f in $bad; do echo "  $f" >&2; done
  exit 1
fi
echo "check-format: $(echo "$files" | wc -l) files as clang-format lays them out"
