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
# A new prefix is made first, apart: its making prints to the program's output.
if [ ! -e "$WINEPREFIX/system.reg" ]; then
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w 2>/dev/null || true
fi
exec wine "$@"
