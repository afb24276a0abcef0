#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: the C++ format check, the QML lint, core, UI and host tests, the
# Debian package, the end-to-end scenarios, the same ctest suite under AddressSanitizer/UndefinedBehavior-
# Sanitizer with leak detection, the fuzz targets for 30 s each, a two-minute random-
# input soak of the whole UI under the sanitizers, then the Windows
# layer under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QSG_RENDER_LOOP=basic

# The C++ sources are formatted as .clang-format says.
scripts/format.sh --check
# No early-exit reader (grep -q, head ...) behind a pipe in a pipefail script.
scripts/check_pipes.sh
scripts/build.sh -DCORVEL_BUILD_TESTS=ON
# The QML lints clean: any warning fails the run; screens use theme tokens only.
cmake --build build --target all_qmllint
scripts/check_tokens.sh
# One way to do each thing: engine wiring, permissions asked by name and decided in C++.
scripts/check_idioms.sh
ctest --test-dir build --output-on-failure -j 2
# The Debian package: made, checked, installed, started and removed.
tests/package/check.sh build --install
tests/e2e/run.sh build/src/host/corvel_pms

BUILD_DIR=build-asan BUILD_TYPE=Debug scripts/build.sh -DCORVEL_BUILD_TESTS=ON -DCORVEL_SANITIZE=ON
# Leaks count as failures too: no system library needs a suppression today.
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j 2

# Readers and text builders of outside input, fuzzed for a bounded time.
scripts/fuzz.sh 30

# Random user actions across the whole console, under the sanitizers, for two minutes.
scripts/soak.sh 2

if [ -x tests/host/wine/run.sh ]; then
  tests/host/wine/run.sh
fi
echo "All tests passed."
