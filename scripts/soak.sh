#!/usr/bin/env bash
# Random-input soak of the whole console under AddressSanitizer/UndefinedBehavior-
# Sanitizer with leak detection: builds corvel_soak in build-asan (configured as
# scripts/test.sh configures it), checks that its checks catch broken records, then
# lets it drive the real window for MINUTES minutes.
#
#   scripts/soak.sh MINUTES [SEED]      (SEED, or SOAK_SEED, replays an earlier run)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ] || ! [[ "$1" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "usage: scripts/soak.sh MINUTES [SEED]" >&2
  exit 2
fi
minutes="$1"
seed="${2:-${SOAK_SEED:-}}"
if [ -n "$seed" ] && ! [[ "$seed" =~ ^[0-9]+$ ]]; then
  echo "soak.sh: the seed must be a whole number, not '$seed'" >&2
  exit 2
fi

build_dir=build-asan
# The configuration of scripts/build.sh with the options of scripts/test.sh; only
# the soak program (and what it links) is built.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCORVEL_BUILD_TESTS=ON -DCORVEL_SANITIZE=ON
cmake --build "$build_dir" --target corvel_soak -j "${JOBS:-2}"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QSG_RENDER_LOOP=basic
export QT_QUICK_CONTROLS_STYLE=Material
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# A home of its own: whatever the run writes there (settings, caches) goes with it.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
mkdir -p "$home/Documents"

soak="$build_dir/tests/soak/corvel_soak"
"$soak" --self-test
if [ -n "$seed" ]; then
  "$soak" --minutes "$minutes" --seed "$seed"
else
  "$soak" --minutes "$minutes"
fi
