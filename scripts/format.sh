#!/usr/bin/env bash
# Formats the C++ sources with the project's .clang-format.
#   scripts/format.sh          rewrites every file that differs
#   scripts/format.sh --check  lists the files that differ and fails if there is one
set -euo pipefail
cd "$(dirname "$0")/.."
# Through a file, so a failing git stops the script instead of leaving an empty list.
list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files -z '*.cpp' '*.h' > "$list"
mapfile -d '' -t files < "$list"
if ((${#files[@]} == 0)); then
  echo "format: no C++ sources found" >&2
  exit 1
fi
if [ "${1:-}" = "--check" ]; then
  if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "These files differ from .clang-format; run scripts/format.sh" >&2
    exit 1
  fi
else
  clang-format -i "${files[@]}"
fi
