#!/usr/bin/env bash
# Runs every end-to-end scenario against the program given as $1 (default: the
# build in the repository), each in its own process, and prints one line per
# scenario. Exits non-zero if any failed; the output of a failed one follows
# its line.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
program="${1:-build/src/host/corvel_pms}"
case "$program" in /*) ;; *) program="$repo/$program" ;; esac

# The accessibility bindings come with the system's Python only.
python=/usr/bin/python3
if [ ! -x "$program" ]; then
  echo "e2e: no program at $program" >&2
  exit 2
fi

mapfile -t names < <("$python" "$here/scenarios.py" --list)
if ((${#names[@]} == 0)); then
  echo "e2e: no scenarios found" >&2
  exit 2
fi

log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT
passed=0
failed=0
start=$SECONDS
for name in "${names[@]}"; do
  t0=$SECONDS
  if "$python" "$here/scenarios.py" "$name" "$program" >"$log/$name.out" 2>&1; then
    printf 'PASS  %-24s %3ds\n' "$name" $((SECONDS - t0))
    passed=$((passed + 1))
  else
    printf 'FAIL  %-24s %3ds\n' "$name" $((SECONDS - t0))
    sed 's/^/    /' "$log/$name.out"
    failed=$((failed + 1))
  fi
done
echo "e2e: $passed passed, $failed failed ($((SECONDS - start))s)"
((failed == 0))
