#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need.
# Only packages that are missing are installed; needs root or sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  libgtest-dev
  qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-shadertools-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qttest
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel poppler-utils
  fonts-material-design-icons-iconfont fonts-dejavu-core
  xvfb xauth libgl1-mesa-dri libxcb1-dev
  at-spi2-core dbus python3-gi gir1.2-atspi-2.0 xdotool
  locales
  clang clang-format libclang-rt-14-dev
  librsvg2-bin help2man dpkg-dev desktop-file-utils appstream
)
# The outlined icon font is fetched with npm at configure time (cmake/OutlinedIconFont.cmake).
# Debian's npm, unless one is already there (a Node.js from elsewhere brings its own).
command -v npm >/dev/null || packages+=(npm)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Outputs are read whole before they are searched: a grep -q behind a pipe would stop
# at its first match and, under pipefail, fail the check it just passed.
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  grep -q "install ok installed" <<<"$status" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check number texts under a comma-decimal locale. It is listed in
# /etc/locale.gen and made by locale-gen: an upgrade of the locales package
# regenerates exactly the listed locales and drops any other.
has_de_locale() {
  local available
  available=$(locale -a 2>/dev/null || true)
  grep -qix 'de_DE\.utf-\?8' <<<"$available"
}
locale_gen=/etc/locale.gen
entry='de_DE.UTF-8 UTF-8'
enabled='^[[:space:]]*de_DE\.UTF-8[[:space:]]+UTF-8[[:space:]]*$'
commented='^[[:space:]]*#[[:space:]]*de_DE\.UTF-8[[:space:]]+UTF-8[[:space:]]*$'
listed=0
if ! grep -qsE "$enabled" "$locale_gen"; then
  echo "Enabling $entry in $locale_gen"
  if grep -qsE "$commented" "$locale_gen"; then
    $sudo sed -i -E "s/$commented/$entry/" "$locale_gen"
  else
    printf '%s\n' "$entry" | $sudo tee -a "$locale_gen" >/dev/null
  fi
  listed=1
fi
if ((listed)) || ! has_de_locale; then
  $sudo locale-gen
fi
if ! has_de_locale; then
  echo "deps: locale-gen did not make de_DE.UTF-8" >&2
  exit 1
fi
