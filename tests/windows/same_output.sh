#!/bin/sh
# The Windows build's robotcfg.exe (under wine) and the Linux build's robotcfg
# give the same bytes and exit codes for check, show --json and format -i on
# every example program.
#   same_output.sh LINUX_ROBOTCFG WINDOWS_ROBOTCFG_EXE
set -u
linux=$(realpath "$1") windows=$(realpath "$2")
here=$(dirname "$0")
run_wine="$(realpath "$here/../../cmake/wine-run.sh")"
cd "$here/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# Runs one command with both tools; LABEL, then the arguments after the tool.
compare() {
  label=$1; shift
  "$linux" "$@" >"$work/linux.out" 2>"$work/linux.err"; echo "exit $?" >>"$work/linux.err"
  "$run_wine" "$windows" "$@" >"$work/windows.out" 2>"$work/windows.err"; status=$?
  # The tool never fails without a word; a silent failure is wine's start under load: once more.
  if [ "$status" -ne 0 ] && [ ! -s "$work/windows.out" ] && [ ! -s "$work/windows.err" ]; then
    echo "note: $label: wine ended silently with $status; run again"
    "$run_wine" "$windows" "$@" >"$work/windows.out" 2>"$work/windows.err"; status=$?
  fi
  echo "exit $status" >>"$work/windows.err"
  for stream in out err; do
    if ! cmp -s "$work/linux.$stream" "$work/windows.$stream"; then
      echo "DIFFERS: $label (std$stream)"
      diff "$work/linux.$stream" "$work/windows.$stream" | head -20
      failed=1
    fi
  done
}
count=0
for dir in examples/*/; do
  opts=$(cat "$dir/options")
  # shellcheck disable=SC2086
  compare "check $opts ${dir}program.c" check $opts "${dir}program.c"
  # shellcheck disable=SC2086
  compare "show --json $opts ${dir}program.c" show --json $opts "${dir}program.c"
  for tool in linux windows; do
    mkdir -p "$work/$tool"
    cp "${dir}program.c" "$work/$tool/program.c"
  done
  # shellcheck disable=SC2086
  (cd "$work/linux" && "$linux" format -i $opts program.c >"$work/linux.out" 2>&1; echo "exit $?" >>"$work/linux.out")
  # shellcheck disable=SC2086
  (cd "$work/windows" && "$run_wine" "$windows" format -i $opts program.c >"$work/windows.out" 2>&1; echo "exit $?" >>"$work/windows.out")
  if ! cmp -s "$work/linux/program.c" "$work/windows/program.c" || ! cmp -s "$work/linux.out" "$work/windows.out"; then
    echo "DIFFERS: format -i $opts ${dir}program.c"
    diff "$work/linux/program.c" "$work/windows/program.c" | head -20
    diff "$work/linux.out" "$work/windows.out" | head -5
    failed=1
  fi
  count=$((count + 1))
done
echo "same_output: $count examples compared (check, show --json, format -i)"
exit $failed
