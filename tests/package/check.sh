#!/usr/bin/env bash
# Makes the .deb from a configured build folder and checks it the way a packager and a
# desktop would: its contents, the desktop entry and AppStream metadata, its
# dependencies and conffiles, stripped binaries, and the unpacked program answering
# --version through its run path. With --install (needs root or sudo) it also installs
# the package with apt-get, starts the program by the desktop entry's command, checks
# that it found its settings under /etc/xdg and opened its window, and removes the
# package again.
#
#   tests/package/check.sh BUILD_DIR [--install]
set -euo pipefail

build=$(cd "${1:?usage: check.sh BUILD_DIR [--install]}" && pwd)
install=${2:-}
app_id=com.corvelpms.CorvelPms
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

fail() { echo "package check: $*" >&2; exit 1; }

rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
# The first match by name, as ls would list them; none leaves the list empty.
shopt -s nullglob
debs=("$build"/packages/corvel-pms_"$version"_*.deb)
shopt -u nullglob
deb=${debs[0]:-}
[ -n "$deb" ] || fail "cpack made no corvel-pms_${version}_*.deb in $build/packages"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
root="$work/root"

for f in \
  usr/bin/corvel_pms \
  usr/lib/corvel-pms/libcorvel_app.so \
  usr/lib/corvel-pms/libcorvel_print.so \
  usr/share/applications/$app_id.desktop \
  usr/share/icons/hicolor/scalable/apps/$app_id.svg \
  usr/share/icons/hicolor/48x48/apps/$app_id.png \
  usr/share/icons/hicolor/256x256/apps/$app_id.png \
  usr/share/metainfo/$app_id.metainfo.xml \
  usr/share/doc/corvel-pms/LICENSE \
  usr/share/doc/corvel-pms/copyright \
  usr/share/doc/corvel-pms/Apache-2.0 \
  usr/share/man/man1/corvel_pms.1.gz \
  etc/xdg/corvel/corvel_pms.conf; do
  [ -s "$root/$f" ] || fail "missing or empty: /$f"
done
# Nothing but the program in bin/ (the settings file used to be there), and the
# private library nowhere the dynamic linker searches by itself.
[ "$(ls "$root/usr/bin")" = corvel_pms ] || fail "unexpected files in /usr/bin: $(ls "$root/usr/bin")"
[ -z "$(find "$root/usr/lib" -maxdepth 1 -type f)" ] || fail "files directly in /usr/lib"
[ "$(stat -c %a "$root/etc/xdg/corvel/corvel_pms.conf")" = 644 ] || fail "settings file mode"
grep -q '^Apache License' <(sed -n '1,3{s/^ *//;p}' "$root/usr/share/doc/corvel-pms/Apache-2.0") ||
  fail "Apache-2.0 is not the licence text"
# The copyright file names both icon fonts compiled into the library, the outlined one
# with the npm version the build pins, under the licence installed beside it.
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
outlined_pin=$(sed -n 's/^set(CORVEL_OUTLINED_ICONS_VERSION \([^)]*\))$/\1/p' "$source_dir/cmake/OutlinedIconFont.cmake")
[ -n "$outlined_pin" ] || fail "no CORVEL_OUTLINED_ICONS_VERSION in $source_dir/cmake/OutlinedIconFont.cmake"
copyright=$(cat "$root/usr/share/doc/corvel-pms/copyright")
for notice in "MaterialIcons-Regular.ttf" "material-icons-outlined.woff" "npm package material-icons $outlined_pin" \
  "License: LicenseRef-proprietary and Apache-2.0" "/usr/share/doc/corvel-pms/Apache-2.0"; do
  grep -qF "$notice" <<<"$copyright" || fail "the copyright file does not say: $notice"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
grep -qx "Icon=$app_id" "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry icon"
grep -qx "StartupNotify=true" "$root/usr/share/applications/$app_id.desktop" || fail "StartupNotify"
grep -q "^Keywords=." "$root/usr/share/applications/$app_id.desktop" || fail "Keywords"
appstreamcli validate --no-net --no-color "$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo release is not $version"

depends=$(dpkg-deb -f "$deb" Depends)
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for d in libqt6quick6 libqt6qml6 libqt6quickcontrols2-6 libqt6printsupport6 libstdc++6 \
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-dialogs qml6-module-qtquick-layouts \
  qml6-module-qt-labs-folderlistmodel \
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-models; do
  grep -qxF "$d" <<<"$depends_names" || fail "Depends lacks $d: $depends"
done
conffiles=$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles)
[ "$conffiles" = /etc/xdg/corvel/corvel_pms.conf ] || fail "conffiles: $conffiles"

# Each tool's output is read whole before it is searched: a grep -q behind a pipe
# stops reading at its first match, the writer then dies of SIGPIPE and pipefail
# turns a found line into a failure (scripts/check_pipes.sh keeps that form out).
for elf in usr/bin/corvel_pms usr/lib/corvel-pms/libcorvel_app.so usr/lib/corvel-pms/libcorvel_print.so; do
  sections=$(readelf -S "$root/$elf") || fail "readelf cannot read /$elf"
  if grep -qE '\.(symtab|debug_info)' <<<"$sections"; then
    fail "/$elf is not stripped"
  fi
done
dynamic=$(readelf -d "$root/usr/bin/corvel_pms") &&
  grep -qF '[$ORIGIN/../lib/corvel-pms]' <<<"$dynamic" || fail "run path"

out=$(env -u LD_LIBRARY_PATH "$root/usr/bin/corvel_pms" --version)
[ "$out" = "corvel_pms $version" ] || fail "unpacked --version said: $out"
# The library really comes from the package, not from the build tree.
libs=$(env -u LD_LIBRARY_PATH ldd "$root/usr/bin/corvel_pms") &&
  grep -qF "$root/usr/bin/../lib/corvel-pms/libcorvel_app.so" <<<"$libs" ||
  fail "the unpacked program does not load its own library"

# Print support (and the widget library it brings) is the plugin's alone: the program
# starts without it, and the plugin finds every library it needs.
needed=$(readelf -d "$root/usr/lib/corvel-pms/libcorvel_app.so") || fail "readelf cannot read libcorvel_app.so"
if grep -qE 'libQt6(PrintSupport|Widgets)' <<<"$needed"; then
  fail "libcorvel_app.so links print support itself"
fi
plugin_libs=$(env -u LD_LIBRARY_PATH ldd "$root/usr/lib/corvel-pms/libcorvel_print.so") ||
  fail "ldd cannot read libcorvel_print.so"
grep -qF libQt6PrintSupport.so <<<"$plugin_libs" || fail "libcorvel_print.so does not link print support"
if grep -qF "not found" <<<"$plugin_libs"; then
  fail "libcorvel_print.so lacks libraries: $plugin_libs"
fi

echo "package check: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB) is complete and valid"

[ "$install" = --install ] || exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
status=$(dpkg-query -W -f='${Status}' corvel-pms 2>/dev/null || true)
if grep -q "install ok installed" <<<"$status"; then
  fail "corvel-pms is already installed here; not touching it"
fi
trap '$sudo apt-get purge -y -qq corvel-pms >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null

exec_cmd=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
[ "$(command -v "$exec_cmd")" = /usr/bin/corvel_pms ] || fail "Exec=$exec_cmd is not the installed program"
[ "$("$exec_cmd" --version)" = "corvel_pms $version" ] || fail "installed --version"

# Started as a user without settings of their own, the program reads /etc/xdg: it says
# nothing about its key, and its window appears.
home="$work/home"
mkdir -p "$home"
export HOME="$home" XDG_CONFIG_HOME="$home/.config"
unset XDG_CONFIG_DIRS CORVEL_TENANT_API_KEY CORVEL_BACKEND_ORIGIN
cat >"$work/start.sh" <<SCRIPT
cd "$work"
QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=basic "$exec_cmd" 2>"$work/stderr" &
pid=\$!
found=\$(timeout 120 xdotool search --sync --onlyvisible --name '^corvel_pms\$')
kill \$pid 2>/dev/null || true
wait \$pid 2>/dev/null || true
[ -n "\$found" ]
SCRIPT
xvfb-run -a -s "-screen 0 1600x1000x24" bash "$work/start.sh" || fail "the installed program showed no window: $(cat "$work/stderr")"
if grep -q "tenant API key" "$work/stderr"; then
  fail "the installed program did not find /etc/xdg/corvel/corvel_pms.conf: $(cat "$work/stderr")"
fi
echo "package check: installed with apt-get, started by its desktop entry, read /etc/xdg/corvel/corvel_pms.conf"
