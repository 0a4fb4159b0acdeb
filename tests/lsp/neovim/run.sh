#!/bin/sh
# Runs Neovim's built-in client headless against robotcfg lsp (client.lua) on a
# copy of mistaken.c and compares the written file with fixed.c.
# Usage: run.sh ROBOTCFG SOURCE_DIR. Exit 77 (skipped) when nvim is missing.
set -eu
if ! command -v nvim >/dev/null 2>&1; then
  echo "nvim is not installed (Debian: neovim): the end-to-end editor test is skipped"
  exit 77
fi
here="$2/tests/lsp/neovim"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/mistaken.c" "$work/robot.c"
ROBOTCFG="$1" PROGRAM="$work/robot.c" HOME="$work" XDG_STATE_HOME="$work" XDG_DATA_HOME="$work" \
  timeout 120 nvim --headless --clean -c "luafile $here/client.lua" </dev/null
diff -u "$here/fixed.c" "$work/robot.c"
