#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, clang) and runs each for SECONDS (default 30), from
# its seed corpus in tests/fuzz/corpus/<target>. Exits non-zero on any finding; the
# input that found it is kept in build-fuzz/findings/. The last line gives the total
# number of inputs tried.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
scripts/deps.sh

out=build-fuzz
mkdir -p "$out/obj" "$out/findings"
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -Isrc -Itests -Itests/fuzz)
sanitize=address,undefined

# The core and the Qt-free presentation layer once, instrumented for coverage; each
# target links against them.
objects=()
for source in src/core/*.cpp src/theme/*.cpp; do
  object="$out/obj/$(basename "${source%.cpp}").o"
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find src/core src/theme -name '*.h' -newer "$object" -print -quit)" ]; then
    clang++ "${flags[@]}" -fsanitize=fuzzer-no-link,$sanitize -c "$source" -o "$object"
  fi
  objects+=("$object")
done

total=0
failed=0
for source in tests/fuzz/*_fuzz.cpp; do
  name="$(basename "${source%_fuzz.cpp}")"
  binary="$out/${name}_fuzz"
  clang++ "${flags[@]}" -fsanitize=fuzzer,$sanitize "$source" "${objects[@]}" -o "$binary"
  corpus="$out/corpus/$name"
  mkdir -p "$corpus"
  log="$out/$name.log"
  if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$binary" -max_total_time="$seconds" \
       -print_final_stats=1 -artifact_prefix="$out/findings/$name-" \
       "$corpus" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    echo "fuzz: $name: ${runs:-0} inputs, nothing found"
    total=$((total + ${runs:-0}))
  else
    echo "fuzz: $name: FOUND A FAULT (input kept under $out/findings/)"
    tail -40 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $total inputs in all, $failed target(s) with findings"
((failed == 0))
