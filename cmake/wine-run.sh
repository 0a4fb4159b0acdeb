#!/bin/sh
# Runs a Windows program under wine for the Windows build's tests, in a wine
# prefix of the build's own (not the user's ~/.wine), without wine's debug chatter.
set -eu
if ! command -v wine >/dev/null 2>&1; then
  echo "wine-run: wine is not installed (apt-get install wine64)" >&2
  exit 77
fi
: "${WINEPREFIX:=${TMPDIR:-/tmp}/robotconfig-wine-$(id -u)}"
export WINEPREFIX
export WINEDEBUG=-all
# Without a debugger to start, a program that crashes ends with its exception
# code; with wine's own, wine exits 0 and a crashed test would pass.
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winedbg.exe=d"
export WINEDLLOVERRIDES
# A new prefix is made first, apart (its making prints to the program's
# output), and once: tests running side by side wait for the first to make it.
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
      wine wineboot --init >/dev/null 2>&1 || true
      wineserver -w 2>/dev/null || true
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# One server outlives each program by a while: programs run one after another
# reuse it instead of each starting one as the last one's server shuts down.
wineserver -p20 >/dev/null 2>&1 || true
exec wine "$@"
