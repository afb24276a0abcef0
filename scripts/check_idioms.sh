#!/usr/bin/env bash
# One way to do each thing. Every QML engine of the program, its tests and its tools
# is wired by corvel::ui::prepareProcess/prepareEngine (src/ui/engine_setup.cpp):
# the style, accessibility, the import path, the offline network and the store are
# set up nowhere else. (bench/bare_window.cpp is the toolkit's bare window the
# start-up benchmark compares against, so it keeps the toolkit's own calls.)
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='QQuickStyle::setStyle|addImportPath\(|installOfflineNetworkAccess\(|installAccessibility\(|Store::provide\('
allowed='^(src/ui/engine_setup\.cpp|src/ui/offline_network\.(h|cpp)|src/ui/accessibility\.(h|cpp)|src/ui/store\.(h|cpp)|bench/bare_window\.cpp):'
# grep: 0 found, 1 none found, anything else an error.
status=0
found=$(grep -rnE "$pattern" src tests tools bench --include='*.cpp' --include='*.h') || status=$?
if [ "$status" -gt 1 ]; then
  echo "check_idioms: grep failed ($status)" >&2
  exit 2
fi
status=0
stray=$(grep -vE "$allowed" <<<"$found") || status=$?
case $status in
  0)
    echo "$stray" >&2
    echo "Set engines up through corvel::ui::prepareProcess/prepareEngine (src/ui/engine_setup.h)." >&2
    exit 1 ;;
  1) exit 0 ;;
  *) echo "check_idioms: grep failed ($status)" >&2; exit 2 ;;
esac
