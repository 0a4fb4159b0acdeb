#!/bin/sh
# Builds the consumer project one way and runs it on an example program,
# comparing its output with expected.txt (and the session's with the tool's).
#   run.sh installed|installed-core|subdirectory|pkgconfig SOURCE_DIR BUILD_DIR WORK_DIR GENERATOR CXX
# installed-core uses the record alone with every JSON library hidden: the
# core package must need nothing.
set -eu
mode=$1 source=$2 build=$3 work=$4 generator=$5 cxx=$6
here=$source/tests/consumer
program=$source/examples/vex-pic/program.c
mkdir -p "$work"
case "$mode" in
  installed|installed-core|pkgconfig)
    # The library as built, installed into an empty prefix: nothing is rebuilt.
    prefix=$work/prefix
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;
esac
session=yes
case "$mode" in
  installed|installed-core)
    extra=
    if [ "$mode" = installed-core ]; then
      extra="-DCONSUMER_CORE_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON"
      session=no
    fi
    # shellcheck disable=SC2086
    cmake -S "$here" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_PREFIX_PATH="$prefix" $extra >/dev/null
    cmake --build "$work/build" >/dev/null
    exe=$work/build/list_devices
    ;;
  subdirectory)
    cmake -S "$here" -B "$work/build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
      -DCMAKE_BUILD_TYPE=Release -DROBOTCONFIG_SOURCE_DIR="$source" >/dev/null
    cmake --build "$work/build" >/dev/null
    exe=$work/build/list_devices
    ;;
  pkgconfig)
    exe=$work/list_devices
    mkdir -p "$work/build"
    # Sources before the libraries: the library is static.
    # shellcheck disable=SC2046
    "$cxx" -o "$exe" "$here/list_devices.cpp" \
      $(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags --libs robotconfig)
    # shellcheck disable=SC2046
    "$cxx" -o "$work/build/check_program" "$here/check_program.cpp" \
      $(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --cflags --libs robotconfig-session)
    ;;
  *) echo "unknown mode $mode" >&2; exit 2 ;;
esac
"$exe" "$program" 2 >"$work/out.txt"
diff -u "$here/expected.txt" "$work/out.txt"
# The session formats as the tool does.
if [ "$session" = yes ]; then
  "$work/build/check_program" "$program" 2 >"$work/session.txt"
  "$build/robotcfg" format --platform vexpic "$program" >"$work/tool.txt" 2>/dev/null
  grep -v '^[0-9]*:[0-9]*: ' "$work/session.txt" | diff -u "$work/tool.txt" -
fi
# The block it prints is the one the tool writes.
if [ "$mode" = installed ]; then
  "$prefix/bin/robotcfg" generate --platform vexpic "$program" >"$work/tool.txt"
  sed -n '/^#pragma/,$p' "$work/out.txt" | diff -u "$work/tool.txt" -
fi
