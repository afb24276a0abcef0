#!/usr/bin/env bash
# Cross-compiles the Windows platform tests with MinGW-w64 and runs them under
# Wine in a throw-away prefix, once per screen DPI; builds and installs a small
# program with src/host/windows.cmake, inspects the trees and starts the installed
# program under Wine. Exits non-zero on any failure, including a resource script
# that does not compile.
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
command -v cmake >/dev/null || missing+=(cmake)
command -v ninja >/dev/null || missing+=(ninja-build)
[ -x /usr/bin/python3 ] || missing+=(python3)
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
# The Windows branch of the host and its Qt glue, compiled by the cross compiler
# against this machine's Qt 6 headers with the Windows defines: a typo or a wrong
# Win32 or Qt call fails here. There is no Windows build of Qt here, so the glue is
# linked into the tests against qt_standin.dll, which defines the few toolkit
# functions it calls (see qt_standin.h).
qt_include="$(dirname "$(dirname "$(find /usr/include -path '*/qt6/QtCore/qglobal.h' -print -quit)")")"
[ -d "$qt_include/QtQuick" ] || { echo "run.sh: Qt 6 headers not found" >&2; exit 1; }
mkdir -p "$work/include"
# Only the Vulkan headers of this machine's include folder (Qt's Vulkan class needs them).
for d in vulkan vk_video; do
    [ -d "/usr/include/$d" ] && ln -s "/usr/include/$d" "$work/include/$d"
done
win_defines=(-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00 -DUNICODE -D_UNICODE -DNOMINMAX)
glue_flags=(-std=c++20 -Wall -Wextra -Werror -Wno-attributes "${win_defines[@]}"
    -DCORVEL_VERSION='"0"' -DCORVEL_APP_ID='"com.corvelpms.CorvelPms"'
    -I "$host" -I "$host/windows" -I "$here" -I "$root/src" -I "$root/src/ui" -I "$work/include")
for module in "" QtCore QtGui QtNetwork QtQml QtQmlIntegration QtQmlModels QtQuick QtQuickControls2 QtOpenGL; do
    glue_flags+=(-isystem "$qt_include/$module")
done
x86_64-w64-mingw32-g++-posix "${glue_flags[@]}" -fsyntax-only "$host/host.cpp"
x86_64-w64-mingw32-g++-posix "${glue_flags[@]}" -O1 -c "$host/windows_integration.cpp" -o "$work/windows_integration.o"
# The stand-in: the toolkit's classes as its headers declare them, without the
# library's export attributes (which would drag in every inline function of them);
# every symbol is exported instead, and the import library resolves the glue's
# imports as the toolkit's own would.
x86_64-w64-mingw32-g++-posix "${glue_flags[@]}" -DQT_STATIC -O1 -shared "$here/qt_standin.cpp" \
    -o "$work/qt_standin.dll" -Wl,--export-all-symbols -Wl,--exclude-libs,ALL -Wl,--out-implib,"$work/libqt_standin.a" -static

echo "== build"
x86_64-w64-mingw32-g++-posix "${glue_flags[@]}" -O1 -c "$here/platform_tests.cpp" -o "$work/platform_tests.o"
x86_64-w64-mingw32-g++-posix "${glue_flags[@]}" -O1 -c "$host/win32_platform.cpp" -o "$work/win32_platform.o"
test_objects=("$work/platform_tests.o" "$work/win32_platform.o" "$work/windows_integration.o" "$work/resources.o")
link_libs=(-static -L "$work" -lqt_standin -lole32 -lshcore -lversion -luser32 -lgdi32 -ladvapi32 -lshell32)
x86_64-w64-mingw32-g++-posix "${test_objects[@]}" -o "$work/platform_tests.exe" "${link_libs[@]}"
# The same objects as a GUI-subsystem program, like corvel_pms itself: the
# command-line answer cases start it as their child (it must sit beside the runner).
x86_64-w64-mingw32-g++-posix -mwindows "${test_objects[@]}" -o "$work/platform_tests_gui.exe" "${link_libs[@]}"

echo "== install tree"
# A small program and DLL built, installed and inspected with windows.cmake's own
# functions (no Qt): the build and install layout, the GUI subsystem, the resources,
# and the Qt deployment step run against stand-ins.
check_build="$work/check-build"
check_prefix="$work/check-install"
cmake -S "$here/cmake_check" -B "$check_build" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake_check/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release
cmake --build "$check_build"
cmake --install "$check_build" --prefix "$check_prefix"
/usr/bin/python3 "$here/cmake_check/inspect.py" --source "$root" --build "$check_build" --prefix "$check_prefix"
# The deployment step's call of Qt's script as Qt 6.5 and later name its arguments.
cmake -S "$here/cmake_check" -B "$work/check-build-qt6.8" -G Ninja --log-level=WARNING \
    -DCMAKE_TOOLCHAIN_FILE="$here/cmake_check/mingw-w64-x86_64.cmake" -DCORVEL_CHECK_QT_VERSION=6.8.0

# Everything that talks to Wine runs inside one Xvfb display: the window
# and icon tests need a display driver.
cat >"$work/in_display.sh" <<EOF
set -u
wine="$wine_bin/wine64"
failed=0
echo "== wine prefix"
"\$wine" wineboot -i >/dev/null 2>&1
"$wine_bin/wineserver" -w
echo "== installed program"
"\$wine" "$check_prefix/bin/corvel_pms.exe" || failed=1
for dpi in 96 120 144; do
    echo "== tests at \$dpi dpi"
    "\$wine" reg add "HKCU\\\\Control Panel\\\\Desktop" /v LogPixels /t REG_DWORD /d \$dpi /f >/dev/null 2>&1
    "\$wine" "$work/platform_tests.exe" --expect-dpi \$dpi || failed=1
done
exit \$failed
EOF

xvfb-run -a -s "-screen 0 2560x1600x24" bash "$work/in_display.sh"
