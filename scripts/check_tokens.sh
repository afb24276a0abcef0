#!/usr/bin/env bash
# Screens and the shell draw with the theme's tokens (Theme, src/ui/theme_tokens.h):
# - no colour literal and no raw font size;
# - no palette name (Theme.blue, Theme.white, ...) anywhere in the QML: the theme offers
#   semantic names only (Theme.accent, Theme.onAccent, Theme.success.color, ...);
# - no translucent colour made on the spot with Theme.alpha: each one is a named token
#   (Theme.accentWash, Theme.borderSoft, Theme.tone(x).wash, ...); only the building
#   blocks in src/qml/components lay their hover and press layers over a colour their
#   user picks;
# - no number for a spacing, margin, padding, radius or icon size, nor one added to it
#   (Theme.gapItems, Theme.cardPadding, Theme.radiusCard, Theme.iconSm, ...); 0 is fine;
# - no number for the size of a button, chip, dropdown or list entry
#   (Theme.controlHeight, Theme.iconButtonSize, ...);
# - no width breakpoint: thresholds live in src/theme/layout.h and reach the QML through
#   the view-models (ShellModel.railExtended, DashboardViewModel.bannerColumns, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Prints the lines of `found` that the `allowed` pattern does not excuse (an empty
# pattern excuses none), then `advice`, to standard error; grep's own errors stop the
# script.
report() {
  local found=$1 allowed=$2 advice=$3 status=0 stray=$1
  [ -n "$found" ] || return 0
  if [ -n "$allowed" ]; then
    stray=$(grep -vE "$allowed" <<<"$found") || status=$?
  fi
  case $status in
    0) echo "$stray"; echo "$advice" >&2; failed=1 ;;
    1) ;;
    *) echo "check_tokens: grep failed ($status)" >&2; exit 2 ;;
  esac
}

# grep: 0 found, 1 none found, anything else an error (a missing folder, a bad pattern).
search() {
  local status=0 out
  out=$(grep -rnE "$@") || status=$?
  if [ "$status" -gt 1 ]; then
    echo "check_tokens: grep failed ($status)" >&2
    exit 2
  fi
  printf '%s' "$out"
}

# Prints every stray line of the QML under the folder $1 as file:line:text.
scan() {
  local root=$1
  local screens=("$root/src/qml/views" "$root/src/qml/shell")
  local colours fonts palette measure bare added controls

  colours='"#[0-9A-Fa-f]{3,8}"|Qt\.(rgba|hsla|hsva|color|lighter|darker|tint)\(|(color|Color|fill|Fill):[^/]*"(white|black|red|green|blue|gray|grey)"'
  fonts='(pixelSize|pointSize|fontSize|titleSize|labelSize|amountSize|minimumPixelSize):([^/]*[?:])?[[:space:]]*[0-9]'
  report "$(search "$colours|$fonts" "${screens[@]}")" '' \
    "Use a Theme token instead of the literal colours or font sizes above."

  palette='Theme\.(blue|blueBright|blueDeep|blueMist|white|black|green|greenDeep|amber|red|redBright|teal|sky|indigo|indigoPale|grey|greyLight)\b'
  report "$(search "$palette" "$root/src/qml")" '' \
    "Use a semantic colour (Theme.accent, Theme.onAccent, Theme.success.color, ...) instead of a palette name."

  report "$(search 'Theme\.alpha\(' "${screens[@]}")" '' \
    "Use a named translucent colour (Theme.accentWash, Theme.tone(x).wash, ...) instead of Theme.alpha."

  measure='\b[a-zA-Z.]*(spacing|Spacing|[mM]argins?|[pP]adding|radius|[sS]ize):'
  bare="$measure[[:space:]]*-?[0-9]*\.?[0-9]+[[:space:]]*$"
  added="$measure.*[-+][[:space:]]*([2-9]|[1-9][0-9]+)(\.[0-9]+)?[[:space:]]*$"
  report "$(search "$bare|$added" "${screens[@]}")" ':[[:space:]]*(font\.)?letterSpacing:|:[[:space:]]*-?0[[:space:]]*$' \
    "Use a spacing, padding, radius or icon size token (Theme.gapItems, Theme.cardPadding, Theme.radiusCard, Theme.iconSm, ...)."

  # Sizes given to a control: the lines one level inside a control's block.
  controls=$(find "${screens[@]}" -name '*.qml' -exec awk '
    function indent(line) { return match(line, /[^[:space:]]/) - 1 }
    /^[[:space:]]*(FilledButton|OutlinedButton|FlatButton|IconButton|ChoiceChip|Dropdown|ItemDelegate|Button|TabButton)[[:space:]]*\{/ {
      depth = indent($0); inside = 1; next
    }
    inside && /^[[:space:]]*\}/ && indent($0) <= depth { inside = 0; next }
    inside && /^[[:space:]]*(implicitHeight|implicitWidth|height|Layout\.preferredHeight|Layout\.minimumHeight):[[:space:]]*[0-9]+[[:space:]]*$/ {
      print FILENAME ":" FNR ":" $0
    }' {} +)
  report "$controls" '' "Size buttons, chips and dropdowns with Theme.controlHeight, Theme.iconButtonSize, ..."

  report "$(search '\b[a-zA-Z.]*[wW]idth[[:space:]]*[<>]=?[[:space:]]*[0-9]{3,}' "${screens[@]}")" '' \
    "Put the breakpoint in src/theme/layout.h and ask the view-model for the layout."
}

# The checker has to find every kind of stray line it knows, and pass what the screens
# write instead.
self_test() {
  local root="$tmp/samples" got want
  mkdir -p "$root/src/qml/views" "$root/src/qml/shell"
  cat >"$root/src/qml/views/Bad.qml" <<'BAD'
    color: "#1A73E8"
    font.pixelSize: 13
    color: Theme.blue
    textColor: Theme.white
    color: Theme.alpha(Theme.accent, 0.06)
    spacing: 10
    anchors.margins: -3
    leftPadding: 14
    radius: 1.5
    iconSize: 16
    anchors.topMargin: title.height + 14
    columns: width > 760 ? 2 : 1
        implicitHeight: 38
BAD
  # The last line sits inside a chip.
  sed -i '$i\    ChoiceChip {' "$root/src/qml/views/Bad.qml"
  echo '    }' >>"$root/src/qml/views/Bad.qml"
  cat >"$root/src/qml/shell/Good.qml" <<'GOOD'
    color: Theme.accent
    fillColor: Theme.washOf(brand)
    spacing: 0
    anchors.margins: -Theme.shadowOffset
    radius: width / 2
    radius: card.radius + index + 1
    font.letterSpacing: 0.5
    Layout.preferredWidth: 300
    implicitHeight: 132
    columns: vm.bannerColumns(width)
    ChoiceChip {
        implicitHeight: Theme.controlHeightDense
    }
GOOD
  got=$(scan "$root" 2>/dev/null | sed 's/^\([^:]*:[0-9]*\):.*/\1/' | sort -u -t: -k2,2n)
  want=$(grep -n . "$root/src/qml/views/Bad.qml" | grep -vE 'ChoiceChip|^[0-9]+:    \}$' | sed "s|^\([0-9]*\):.*|$root/src/qml/views/Bad.qml:\1|")
  if [ "$got" != "$want" ]; then
    echo "check_tokens: the checker itself is wrong; expected and found:" >&2
    diff <(echo "$want") <(echo "$got") >&2 || true
    exit 2
  fi
}

self_test
failed=0
scan .
exit "$failed"
