#!/usr/bin/env bash
# Under `set -o pipefail` a pipeline fails when any of its commands fails. A reader
# that stops early (grep -q, grep -m, grep -l, head, read, sed ...q, awk ... exit,
# cmp, dd count=, or true, which reads nothing) leaves its writer to die of SIGPIPE
# on its next write, so the pipeline fails now and then although the reader found
# what it looked for. Such checks read the writer's output whole first:
# out=$(cmd), then grep -q ... <<<"$out".
#
# This lists every early-exit reader behind a pipe in a shell script that sets
# pipefail, as FILE:LINE: text, and fails if there is one. A here-document counts
# as a script of its own (it is run by another shell, which does not inherit
# pipefail), except for the $( ) this shell expands in an unquoted one. It looks at
# the given files, or else at every tracked *.sh file and every tracked file that
# starts with a shell #! line. First it checks itself on samples of both kinds.
#
#   scripts/check_pipes.sh [FILE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

scan() {
  awk '
    function reset() {
      stack = ""; masked = ""; pipefail = 0
      nheredoc = 0; inbody = 0; bodyat = 0; body = ""; bodypipefail = 0
    }
    function top() { return substr(stack, length(stack), 1) }
    function push(c) { stack = stack c }
    function pop() { if (stack != "") stack = substr(stack, 1, length(stack) - 1) }
    # Quoted text keeps its letters (a quoted "-q" is still an option) but loses the
    # characters that would end a command, start a comment or make a pipe.
    function hide(c) { return (c ~ /[|;&()#`\\]/) ? "_" : c }
    function sets_pipefail(text) {
      return text ~ /(^|[^A-Za-z0-9_])set[ \t]+([^;&|]*[ \t])?-[A-Za-z]*o[ \t]*pipefail/
    }

    # One line of shell, its quotes, $( ), backticks and comments followed across
    # lines. mode 0: this file; 1: a line of an unquoted here-document, whose $( )
    # this shell runs; 2: a line of a quoted one. The pipes of the script inside a
    # here-document come out as INNER.
    function code(s, mode,    out, n, i, c, t, j, d, q, strip, quoted) {
      out = ""; n = length(s)
      for (i = 1; i <= n; i++) {
        c = substr(s, i, 1); t = top()
        if (t == "S") {
          if (c == "\047") pop()
          out = out ((c == "\047") ? c : hide(c)); continue
        }
        if (t == "D") {
          if (c == "\\") { out = out ((i == n) ? "\\" : "__"); i++; continue }
          if (c == "\"") { pop(); out = out c; continue }
          if (c == "$" && substr(s, i + 1, 1) == "(") { push("C"); out = out "$("; i++; continue }
          if (c == "`") { push("B"); out = out c; continue }
          out = out hide(c); continue
        }
        if (c == "\\") { out = out ((i == n) ? "\\" : "__"); i++; continue }
        if (c == "\047") { push("S"); out = out c; continue }
        if (c == "\"") { push("D"); out = out c; continue }
        if (c == "#" && (i == 1 || substr(s, i - 1, 1) ~ /[[:space:];&|(]/)) break
        if (c == "$" && substr(s, i + 1, 1) == "(") { push("C"); out = out "$("; i++; continue }
        if (c == "`") { if (t == "B") pop(); else push("B"); out = out c; continue }
        if (c == "(" && (t == "C" || t == "P")) { push("P"); out = out c; continue }
        if (c == ")" && (t == "C" || t == "P")) { pop(); out = out c; continue }
        if (c == "|" && (mode == 2 || (mode == 1 && t == ""))) { out = out INNER; continue }
        if (c == "<" && substr(s, i + 1, 2) == "<<") { out = out "<<<"; i += 2; continue }
        if (c == "<" && substr(s, i + 1, 1) == "<" && mode == 0) {
          j = i + 2; strip = 0; quoted = 0
          if (substr(s, j, 1) == "-") { strip = 1; j++ }
          while (substr(s, j, 1) ~ /[ \t]/) j++
          if (substr(s, j, 1) == "\\") { quoted = 1; j++ }
          q = substr(s, j, 1); d = ""
          if (q == "\047" || q == "\"") {
            quoted = 1; j++
            while (j <= n && substr(s, j, 1) != q) { d = d substr(s, j, 1); j++ }
          } else {
            while (j <= n && substr(s, j, 1) ~ /[A-Za-z0-9_.\/-]/) { d = d substr(s, j, 1); j++ }
            j--
          }
          if (d != "") {
            nheredoc++; delim[nheredoc] = d; tabs[nheredoc] = strip; literal[nheredoc] = quoted
          }
          out = out "<<"; i = j; continue
        }
        out = out c
      }
      return out
    }

    # A here-document ends: its pipes count if it sets pipefail itself.
    function end_body() {
      gsub(INNER, bodypipefail ? MARK : " ", body)
      masked = masked body; body = ""; bodypipefail = 0
    }

    # Words that only run the next word: env X=1 grep, timeout 5 head, $sudo read ...
    function command_word(t, nt,    k, w, prev) {
      k = 1; prev = ""
      while (k <= nt) {
        w = t[k]; gsub(/["\047]/, "", w)
        if (w ~ /^(!|\{|\(|command|builtin|exec|nohup|sudo|\$sudo|\$\{sudo\}|env|stdbuf|nice|time)$/) { prev = w; k++; continue }
        if (w == "timeout") { k++; while (k <= nt && t[k] ~ /^-/) k++; k++; continue }
        if (prev == "env" && w ~ /^(-u|-C|--unset|--chdir)$/) { k += 2; continue }
        if (w ~ /^[A-Za-z_][A-Za-z0-9_]*=/) { k++; continue }
        if (w ~ /^-/ && prev ~ /^(env|stdbuf|nice|sudo|\$sudo|\$\{sudo\})$/) { k++; continue }
        return k
      }
      return 0
    }

    function early(seg,    t, nt, k, m, name, w, rest, l, ch) {
      gsub(/^[ \t]+/, "", seg)
      nt = split(seg, t, /[ \t]+/)
      k = command_word(t, nt)
      if (k == 0) return 0
      name = t[k]; gsub(/["\047]/, "", name); sub(/.*\//, "", name)
      if (name ~ /^(grep|egrep|fgrep|zgrep)$/) {
        for (m = k + 1; m <= nt; m++) {
          w = t[m]; gsub(/["\047]/, "", w)
          if (w == "--") break
          if (w ~ /^--(quiet|silent|max-count|files-with-matches|files-without-match)(=|$)/) return 1
          if (w ~ /^-[A-Za-z0-9]+$/) {
            for (l = 2; l <= length(w); l++) {
              ch = substr(w, l, 1)
              if (ch ~ /[qlLm]/) return 1
              if (ch ~ /[efABCDd]/) break
            }
          }
        }
        return 0
      }
      # true, false and : read nothing at all.
      if (name ~ /^(head|read|cmp|true|false|:)$/) return 1
      if (name ~ /^(mapfile|readarray)$/) {
        for (m = k + 1; m <= nt; m++) if (t[m] ~ /^-[A-Za-z]*n/) return 1
        return 0
      }
      if (name == "dd") {
        for (m = k + 1; m <= nt; m++) if (t[m] ~ /^["\047]?count=/) return 1
        return 0
      }
      if (name == "sed") {
        for (m = k + 1; m <= nt; m++) {
          w = t[m]; gsub(/["\047]/, "", w)
          if (w ~ /^-/) continue
          if (w ~ /(^|[;{}0-9$\/_])[qQ]([0-9;}_]|$)/) return 1
        }
        return 0
      }
      if (name ~ /^(awk|gawk|mawk|nawk)$/) {
        rest = ""
        for (m = k + 1; m <= nt; m++) rest = rest " " t[m]
        return rest ~ /(^|[^A-Za-z0-9_])(exit|nextfile)([^A-Za-z0-9_]|$)/
      }
      return 0
    }

    function report(file,    n, i, c, line, j, d, rl, seg, found, text) {
      if (inbody) end_body()
      # The pipes of this file count under its own pipefail only.
      if (!pipefail) gsub(/\|/, " ", masked)
      gsub(MARK, "|", masked)
      found = 0; n = length(masked); line = 1
      for (i = 1; i <= n; i++) {
        c = substr(masked, i, 1)
        if (c == "\n") { line++; continue }
        if (c != "|") continue
        if (substr(masked, i + 1, 1) == "|") { i++; continue }
        if (i > 1 && substr(masked, i - 1, 1) == ">") continue
        j = i + 1
        if (substr(masked, j, 1) == "&") j++
        # A pipe may end its line: the reader is then on a later one.
        rl = line
        while (j <= n) {
          d = substr(masked, j, 1)
          if (d == " " || d == "\t") j++
          else if (d == "\n") { rl++; j++ }
          else if (d == "\\" && substr(masked, j + 1, 1) == "\n") { rl++; j += 2 }
          else break
        }
        seg = ""
        while (j <= n) {
          d = substr(masked, j, 1)
          if (d == "\\" && substr(masked, j + 1, 1) == "\n") { seg = seg " "; j += 2; continue }
          if (d ~ /[|;&)`\n]/) break
          seg = seg d; j++
        }
        if (early(seg)) {
          text = original[rl]; gsub(/^[ \t]+/, "", text)
          printf "%s:%d: %s\n", file, rl, text
          found = 1
        }
      }
      return found
    }

    BEGIN { INNER = "\001"; MARK = "\002" }
    FNR == 1 {
      if (NR > 1 && report(file_name)) bad = 1
      reset(); file_name = FILENAME
    }
    {
      original[FNR] = $0
      if (inbody) {
        line = $0
        if (tabs[bodyat]) sub(/^\t+/, "", line)
        if (line == delim[bodyat]) {
          end_body()
          masked = masked "\n"
          if (++bodyat > nheredoc) { inbody = 0; nheredoc = 0 }
          next
        }
        # Each line on its own: an apostrophe in prose must not hide the lines after it.
        saved = stack; stack = ""
        text = code($0, literal[bodyat] ? 2 : 1)
        stack = saved
        if (sets_pipefail(text)) bodypipefail = 1
        body = body text "\n"
        next
      }
      text = code($0, 0)
      if (sets_pipefail(text)) pipefail = 1
      masked = masked text "\n"
      if (nheredoc > 0) { inbody = 1; bodyat = 1 }
    }
    END {
      if (NR > 0 && report(file_name)) bad = 1
      exit bad
    }
  ' "$@"
}

# The checker has to find every early-exit form it knows and nothing else. The
# samples' pipefail lines come from printf: inside this file's here-documents they
# would make those a pipefail script, and this file would fail its own check. In the
# samples "%P" stands for "|", so no reader of this file takes them for real pipes.
self_test() {
  local dir="$tmp/samples" status got want
  mkdir "$dir"
  printf '#!/usr/bin/env bash\nset -euo pipefail\n' >"$dir/bad.sh"
  sed 's/%P/|/g' >>"$dir/bad.sh" <<'BAD'
ldd /bin/ls %P grep -q libc # early 3
ldd /bin/ls %P grep -qF libc # early 4
ldd /bin/ls %P grep -m1 libc # early 5
ldd /bin/ls %P head -n1 # early 6
ldd /bin/ls %P head # early 7
x=$(find . -name '*.h' %P head -1) # early 8
if readelf -d /bin/ls %P grep -qE 'x%Py'; then :; fi # early 9
ldd /bin/ls %P
  grep --quiet libc # early 11
ldd /bin/ls %P grep -c libc && ldd /bin/ls %P grep -l libc # early 12
echo x %P read -r y # early 13
seq 9 %P sed -n '/3/{p;q}' # early 14
seq 9 %P sed 2q # early 15
seq 9 %P awk '$1 == 3 { print; exit }' # early 16
ldd /bin/ls %P env LC_ALL=C grep -xq libc # early 17
ldd /bin/ls %P grep -i --max-count=1 libc # early 18
echo "$(ldd /bin/ls %P grep -q libc)" # early 19
ldd /bin/ls %P& grep -qi libc # early 20
seq 9 %P $sudo grep -sq 3 # early 21
yes %P true # early 22
ldd /bin/ls %P env -u LD_LIBRARY_PATH grep -Fq libc # early 23
cat <<EOF
$(seq 9 %P head -1) # early 25
\$(seq 9 %P head -1) runs in another shell, without pipefail
EOF
BAD
  printf '%s\n' 'cat >inner.sh <<EOF' 'set -o pipefail' 'seq 9 %P head -1 # early 30' 'EOF' |
    sed 's/%P/|/g' >>"$dir/bad.sh"

  printf '#!/usr/bin/env bash\nset -euo pipefail\n' >"$dir/good.sh"
  sed 's/%P/|/g' >>"$dir/good.sh" <<'GOOD'
out=$(ldd /bin/ls)
grep -qF libc <<<"$out"
ldd /bin/ls %P grep -c libc
ldd /bin/ls %P grep libc >/dev/null
ldd /bin/ls %P%P grep -q libc /dev/null
grep -qE 'a%Phead%Pgrep -q' /dev/null %P%P true
echo "a %P head -1 and b %P grep -q"   # %P head
seq 9 %P sed -n 's/q/x/p' %P tail -1
seq 9 %P awk '{ n++ } END { print n }'
seq 9 %P while read -r n; do :; done
printf '%s\n' x %P tee -a /dev/null >/dev/null
echo "${#out}" %P cut -c1
cat <<'EOF'
it's prose: a %P head
EOF
cat >inner.sh <<'EOF'
ldd /bin/ls %P grep -q libc
EOF
GOOD

  # No pipefail in the file, but in a script it writes.
  printf '%s\n' '#!/usr/bin/env bash' 'set -eu' 'ldd /bin/ls %P grep -q libc' 'cat <<EOF' \
    'set -o pipefail' 'ldd /bin/ls %P grep -q libc # early 6' 'EOF' | sed 's/%P/|/g' >"$dir/plain.sh"

  status=0
  got=$(scan "$dir/bad.sh" "$dir/good.sh" "$dir/plain.sh") || status=$?
  want=$(awk 'match($0, /# early [0-9]+$/) { print FILENAME ":" substr($0, RSTART + 8) }' \
    "$dir/bad.sh" "$dir/good.sh" "$dir/plain.sh")
  got=$(sed 's/^\([^:]*:[0-9]*\):.*/\1/' <<<"$got")
  if ((status != 1)) || [ "$got" != "$want" ]; then
    echo "check_pipes: the checker itself is wrong (status $status); expected and found:" >&2
    diff <(echo "$want") <(echo "$got") >&2 || true
    exit 2
  fi
}

self_test

if (($#)); then
  files=("$@")
else
  # Through a file, so a failing git stops the script instead of leaving an empty list.
  git ls-files -z >"$tmp/tracked"
  mapfile -d '' -t tracked <"$tmp/tracked"
  files=()
  for f in "${tracked[@]}"; do
    [ -f "$f" ] || continue
    if [[ $f == *.sh ]]; then
      files+=("$f")
    else
      first=""
      IFS= read -r first <"$f" 2>/dev/null || true
      if [[ $first =~ ^#!.*[/\ ](ba|da|k|z)?sh([[:space:]]|$) ]]; then
        files+=("$f")
      fi
    fi
  done
fi
for f in "${files[@]}"; do
  [ -f "$f" ] || { echo "check_pipes: no file $f" >&2; exit 2; }
done

status=0
scan "${files[@]}" || status=$?
if ((status == 1)); then
  echo "An early-exit reader behind a pipe under pipefail fails the pipeline when its" >&2
  echo "writer is cut off; read the output whole first: out=\$(cmd); grep -q ... <<<\"\$out\"" >&2
  exit 1
fi
((status == 0)) || { echo "check_pipes: awk failed ($status)" >&2; exit 2; }
echo "check_pipes: ${#files[@]} scripts, no early-exit reader behind a pipe under pipefail"
