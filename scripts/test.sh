#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the C++ format check, the QML lint, core, UI and host tests, the
# Debian package, the end-to-end scenarios, the same ctest suite under AddressSanitizer/UndefinedBehavior-
# Sanitizer with leak detection, the fuzz targets for 30 s each, a two-minute random-
# input soak of the whole UI under the sanitizers, then the Windows
# layer under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each stage says how long it took, and the whole run at the end.
stage_name=""
stage_start=$SECONDS
stage() {
  if [ -n "$stage_name" ]; then
    echo "== stage '$stage_name': $((SECONDS - stage_start)) s (${SECONDS} s in all)"
  fi
  stage_name="$1"
  stage_start=$SECONDS
}

stage "install"
scripts/deps.sh

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QSG_RENDER_LOOP=basic

stage "format and pipe checks"
# The C++ sources are formatted as .clang-format says.
scripts/format.sh --check
# No early-exit reader (grep -q, head ...) behind a pipe in a pipefail script.
scripts/check_pipes.sh
stage "build"
scripts/build.sh -DCORVEL_BUILD_TESTS=ON
stage "QML lint, token and idiom checks"
# The QML lints clean: any warning fails the run; screens use theme tokens only.
cmake --build build --target all_qmllint
scripts/check_tokens.sh
# One way to do each thing: engine wiring, permissions asked by name and decided in C++.
scripts/check_idioms.sh
stage "ctest"
ctest --test-dir build --output-on-failure -j 2
stage "Debian package"
# The Debian package: made, checked, installed, started and removed.
tests/package/check.sh build --install
stage "end-to-end scenarios"
tests/e2e/run.sh build/src/host/corvel_pms

stage "sanitizer build"
BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DCORVEL_BUILD_TESTS=ON -DCORVEL_SANITIZE=ON
stage "ctest under the sanitizers"
# Leaks count as failures too: no system library needs a suppression today.
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j 2

stage "fuzzing"
# Readers and text builders of outside input, fuzzed for a bounded time.
scripts/fuzz.sh 30

stage "soak"
# Random user actions across the whole console, under the sanitizers, for two minutes.
scripts/soak.sh 2

stage "Windows layer under Wine"
if [ -x tests/host/wine/run.sh ]; then
  tests/host/wine/run.sh
fi
stage ""
echo "All tests passed in ${SECONDS} s."
