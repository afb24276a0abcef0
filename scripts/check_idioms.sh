#!/usr/bin/env bash
# One way to do each thing.
#
# Every QML engine of the program, its tests and its tools
# is wired by corvel::ui::prepareProcess/prepareEngine (src/ui/engine_setup.cpp):
# the style, accessibility, the import path, the offline network and the store are
# set up nowhere else. (bench/bare_window.cpp is the toolkit's bare window the
# start-up benchmark compares against, so it keeps the toolkit's own calls.)
#
# Permissions are asked about by name (corvel::Permission, src/core/permissions.h) and
# decided in C++: a permission key is spelled only in src/core/permissions.cpp, and no
# QML file asks about a permission.
#
# Every QML file starts with "pragma ComponentBehavior: Bound".
#
# A screen puts its title, margins and scrolling on a ScreenPage
# (src/qml/components/ScreenPage.qml) rather than building its own page, and the file
# a loader builds is named in C++ (ShellModel::viewSource, a view-model's
# sectionSource): no QML file spells the name of a QML file.
#
# A screen, the top bar and the shell hold their dialogs in LazyDialog
# (src/qml/components/LazyDialog.qml), made when first opened.
set -euo pipefail
cd "$(dirname "$0")/.."
failed=0

# Prints the lines of `found` not matched by the `allowed` pattern and fails with
# `advice`; grep's own errors stop the script.
report() {
  local found=$1 allowed=$2 advice=$3 status=0 stray
  stray=$(grep -vE "$allowed" <<<"$found") || status=$?
  case $status in
    0) echo "$stray" >&2; echo "$advice" >&2; failed=1 ;;
    1) ;;
    *) echo "check_idioms: grep failed ($status)" >&2; exit 2 ;;
  esac
}

# grep: 0 found, 1 none found, anything else an error.
search() {
  local status=0 out
  out=$(grep -rnE "$@") || status=$?
  if [ "$status" -gt 1 ]; then
    echo "check_idioms: grep failed ($status)" >&2
    exit 2
  fi
  printf '%s' "$out"
}
pattern='QQuickStyle::setStyle|addImportPath\(|installOfflineNetworkAccess\(|installAccessibility\(|Store::provide\('
allowed='^(src/ui/engine_setup\.cpp|src/ui/offline_network\.(h|cpp)|src/ui/accessibility\.(h|cpp)|src/ui/store\.(h|cpp)|bench/bare_window\.cpp):'
found=$(search "$pattern" src tests tools bench --include='*.cpp' --include='*.h')
[ -z "$found" ] || report "$found" "$allowed" \
  "Set engines up through corvel::ui::prepareProcess/prepareEngine (src/ui/engine_setup.h)."

keys='"(properties|units|reservations|folio|accounting|housekeeping|mall|users)\.[a-z_]+"'
found=$(search "$keys" src --include='*.cpp' --include='*.h' --include='*.qml')
[ -z "$found" ] || report "$found" '^src/core/permissions\.cpp:' \
  "Name the permission (corvel::Permission) instead of spelling its key."
found=$(search 'hasPermission|\.may\(' src/qml --include='*.qml')
[ -z "$found" ] || report "$found" '^$' \
  "Decide permissions in C++ and give QML the answer as a view-model property."

# Every QML file binds its components to their context: its first line is the pragma.
for file in $(git ls-files 'src/qml/*.qml'); do
  if [ "$(head -n 1 "$file")" != "pragma ComponentBehavior: Bound" ]; then
    echo "$file: the first line must be \"pragma ComponentBehavior: Bound\"" >&2
    failed=1
  fi
done

# Screens use the one page frame: each one has a ScreenPage, and none has a scrolling
# area or a layout of its own at the top level (four spaces in). The placeholder of a
# module without a screen is an empty page.
for file in $(git ls-files 'src/qml/views/*View.qml'); do
  [ "$file" = src/qml/views/PlaceholderView.qml ] && continue
  if ! grep -q '^    ScreenPage {' "$file"; then
    echo "$file: a screen shows its page through ScreenPage" >&2
    failed=1
  fi
done
found=$(search '^    (Flickable|ScrollView|ColumnLayout|RowLayout|GridLayout) \{' src/qml/views --include='*View.qml')
[ -z "$found" ] || report "$found" '^$' \
  "Put the screen's content in its ScreenPage (src/qml/components/ScreenPage.qml)."

# Screens and the shell make their dialogs when first asked for: a dialog at the top
# level of a screen, the top bar or the shell sits in a LazyDialog.
found=$(search '^    [A-Z][A-Za-z]*(Dialog|Sheet) \{' src/qml --include='*View.qml' --include='TopBar.qml' \
  --include='NavigationShell.qml' --include='Main.qml')
[ -z "$found" ] || report "$found" '^[^:]+:[0-9]+:    LazyDialog \{' \
  "Hold a screen's dialog in a LazyDialog (src/qml/components/LazyDialog.qml): it is made when first opened."

# Which file a loader builds is decided in C++, never by a table of names in QML.
found=$(search '\.qml["'"'"']' src/qml --include='*.qml')
[ -z "$found" ] || report "$found" '^$' \
  "Name QML files in C++: ShellModel::viewSourceFor for screens, a view-model's sectionSource with SectionLoader for sections."

exit $failed
