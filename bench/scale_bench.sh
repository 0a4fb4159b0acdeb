#!/usr/bin/env bash
# The figures of docs/PERFORMANCE.md that grow with the input, for one or
# more builds of the tool in the same run (the first is "after", the others
# are compared with it):
#   - callgrind instructions per file of `check` and `format --check` over
#     200 brick programs (startup included, spread over the files);
#   - `check` of 50,000 and 200,000 refused lines (CPU seconds);
#   - peak memory of `check` on a million configuration lines;
#   - whether `robotcfg --version` maps the TLS libraries, and its instructions.
# Usage: bench/scale_bench.sh ROBOTCFG [OTHER_ROBOTCFG...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tools=()
for tool in "$@"; do tools+=("$(realpath "$tool")"); done
[ ${#tools[@]} -gt 0 ] || { echo "usage: scale_bench.sh ROBOTCFG [OTHER_ROBOTCFG...]" >&2; exit 2; }

mkdir "$work/brick"
for ((i = 0; i < 200; ++i)); do { cat "$here/brick_program.c"; echo "// program $i"; } > "$work/brick/p$i.c"; done
# Refused lines: a misspelt motor option on every line.
refused() { awk -v n="$1" 'BEGIN { for (i = 0; i < n; ++i) printf "#pragma config(Motor, motorA, m%d, tmotorNxt, PIDControl, encodr)\n", i }'; }
refused 50000 > "$work/refused50k.c"
refused 200000 > "$work/refused200k.c"
awk 'BEGIN { for (i = 0; i < 1000000; ++i) printf "#pragma config(DatalogSeries, %d, v)\n", i }' > "$work/million.c"

# CPU seconds and peak KiB of one command.
measure() {
  /usr/bin/time -o "$work/.time" -f '%U %S %M' "$@" >/dev/null 2>&1 || true
  read -r user sys rss < <(tail -1 "$work/.time")
  echo "$(echo "$user + $sys" | bc) $rss"
}
# Instructions per brick program of one command, as callgrind counts them.
instructions() {
  if ! command -v valgrind >/dev/null; then echo "-"; return; fi
  (cd "$work/brick" && valgrind --tool=callgrind --callgrind-out-file="$work/.cg" "$@" p*.c >/dev/null 2>"$work/.vg" || true)
  local refs; refs=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/.vg")
  echo "scale=2; $refs / 200 / 1000000" | bc
}

printf '%-14s %12s %12s %10s %10s %14s %12s %10s\n' build "check M/file" "fmt M/file" "50k s" "200k s" "1M lines KiB" "--version M" "TLS"
for tool in "${tools[@]}"; do
  opts=(--platform nxt --external-controllers)
  chk=$(instructions "$tool" check "${opts[@]}")
  fmt=$(instructions "$tool" format --check "${opts[@]}")
  read -r small _ < <(measure "$tool" check --platform nxt "$work/refused50k.c")
  read -r large _ < <(measure "$tool" check --platform nxt "$work/refused200k.c")
  read -r _ peak < <(measure "$tool" check --platform arduino "$work/million.c")
  version="-"
  if command -v valgrind >/dev/null; then
    valgrind --tool=callgrind --callgrind-out-file="$work/.cg" "$tool" --version >/dev/null 2>"$work/.vg" || true
    version=$(echo "scale=2; $(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/.vg") / 1000000" | bc)
  fi
  tls=no; if ldd "$tool" | grep -q 'libssl\|libcrypto'; then tls=yes; fi
  printf '%-14s %12s %12s %10s %10s %14s %12s %10s\n' "$(basename "$tool")" "$chk" "$fmt" "$small" "$large" "$peak" "$version" "$tls"
done
