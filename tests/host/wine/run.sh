#!/usr/bin/env bash
# Cross-compiles the Windows platform tests with MinGW-w64 and runs them under
# Wine in a throw-away prefix, once per screen DPI. Exits non-zero on any
# failure, including a resource script that does not compile.
#
# As root, missing packages are installed with apt-get.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../.." && pwd)"
host="$root/src/host"
wine_bin=/usr/lib/wine

missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
command -v x86_64-w64-mingw32-windres >/dev/null || missing+=(binutils-mingw-w64-x86-64)
[ -x "$wine_bin/wine64" ] || missing+=(wine64)
command -v xvfb-run >/dev/null || missing+=(xvfb)
command -v xauth >/dev/null || missing+=(xauth)
if ((${#missing[@]})); then
    if [ "$(id -u)" -ne 0 ]; then
        echo "run.sh: missing packages (install them as root): ${missing[*]}" >&2
        exit 1
    fi
    echo "run.sh: installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work="$(mktemp -d /tmp/corvel-wine.XXXXXX)"
export WINEPREFIX="$work/prefix"
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono or Gecko download prompts in a fresh prefix.
export WINEDLLOVERRIDES="mscoree,mshtml="

cleanup() {
    # Stops only this prefix's wineserver.
    "$wine_bin/wineserver" -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

echo "== resources"
x86_64-w64-mingw32-windres -I "$host/windows" "$host/windows/corvel_pms.rc" -O coff -o "$work/resources.o"

echo "== Qt glue"
# The Windows branch of the host and its Qt glue, checked by the cross compiler
# against this machine's Qt 6 headers with the Windows defines: a typo or a wrong
# Win32 or Qt call fails here. (Linking needs a Windows build of Qt.)
qt_include="$(dirname "$(dirname "$(find /usr/include -path '*/qt6/QtCore/qglobal.h' -print -quit)")")"
[ -d "$qt_include/QtQuick" ] || { echo "run.sh: Qt 6 headers not found" >&2; exit 1; }
mkdir -p "$work/include"
# Only the Vulkan headers of this machine's include folder (Qt's Vulkan class needs them).
for d in vulkan vk_video; do
    [ -d "/usr/include/$d" ] && ln -s "/usr/include/$d" "$work/include/$d"
done
glue_flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -Wno-attributes
    -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DUNICODE -D_UNICODE -DNOMINMAX
    -DCORVEL_VERSION='"0"' -DCORVEL_APP_ID='"com.corvelpms.CorvelPms"'
    -I "$host" -I "$root/src" -I "$root/src/ui" -I "$work/include")
for module in "" QtCore QtGui QtNetwork QtQml QtQmlIntegration QtQmlModels QtQuick QtQuickControls2 QtOpenGL; do
    glue_flags+=(-isystem "$qt_include/$module")
done
for source in "$host/windows_integration.cpp" "$host/host.cpp"; do
    x86_64-w64-mingw32-g++-posix "${glue_flags[@]}" "$source"
done

echo "== build"
build_flags=(-std=c++20 -O1 -Wall -Wextra -Werror
    -D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DUNICODE -D_UNICODE -DNOMINMAX
    -I "$host" -I "$host/windows")
x86_64-w64-mingw32-g++-posix "${build_flags[@]}" -c "$here/platform_tests.cpp" -o "$work/platform_tests.o"
x86_64-w64-mingw32-g++-posix "${build_flags[@]}" -c "$host/win32_platform.cpp" -o "$work/win32_platform.o"
link_libs=(-static -lole32 -lshcore -lversion -luser32 -lgdi32 -ladvapi32 -lshell32)
x86_64-w64-mingw32-g++-posix "$work/platform_tests.o" "$work/win32_platform.o" "$work/resources.o" \
    -o "$work/platform_tests.exe" "${link_libs[@]}"
# The same objects as a GUI-subsystem program, like corvel_pms itself: the
# command-line answer cases start it as their child (it must sit beside the runner).
x86_64-w64-mingw32-g++-posix -mwindows "$work/platform_tests.o" "$work/win32_platform.o" "$work/resources.o" \
    -o "$work/platform_tests_gui.exe" "${link_libs[@]}"

# Everything that talks to Wine runs inside one Xvfb display: the window
# and icon tests need a display driver.
cat >"$work/in_display.sh" <<EOF
set -u
wine="$wine_bin/wine64"
failed=0
echo "== wine prefix"
"\$wine" wineboot -i >/dev/null 2>&1
"$wine_bin/wineserver" -w
for dpi in 96 120 144; do
    echo "== tests at \$dpi dpi"
    "\$wine" reg add "HKCU\\\\Control Panel\\\\Desktop" /v LogPixels /t REG_DWORD /d \$dpi /f >/dev/null 2>&1
    "\$wine" "$work/platform_tests.exe" --expect-dpi \$dpi || failed=1
done
exit \$failed
EOF

xvfb-run -a -s "-screen 0 2560x1600x24" bash "$work/in_display.sh"
