#!/usr/bin/env bash
# The Windows part of the test command (called by scripts/test.sh; the packages come from
# scripts/deps.sh). Qt for Windows is out of reach here, so:
#   - the Qt-free core and its test runner are cross-built with MinGW-w64 and run under Wine;
#   - every other source is only compiled for Windows (-fsyntax-only, see below);
#   - windres compiles the program's resource script.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
build=$PWD/build/win
mingw=x86_64-w64-mingw32-g++-posix

echo "== $(date +%T) Windows cross build (MinGW-w64): upp/core and its tests"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTH_GUI=OFF -DZENTH_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

# The Qt layers, the program, the Qt tests and the fuzz targets, compiled as Windows code against
# the installed Qt 6 headers. Those are configured for Linux, so this is approximate: it catches
# errors in our _WIN32 branches (WinMain, Windows API calls and their headers), POSIX-only headers
# (hidden as MSVC lacks them) and anything else that does not compile with MinGW; it cannot catch
# what differs in Qt for Windows (its configuration, Windows-only API), moc's output for Windows,
# linking, or how any of it behaves.
echo "== $(date +%T) Windows compile check (-fsyntax-only) of the Qt layers, calculator/, tests and fuzz"
syntax=$build/syntax
mkdir -p "$syntax/moc"
qt=$(qtpaths6 --query QT_INSTALL_HEADERS)
moc=$(qtpaths6 --query QT_INSTALL_LIBEXECS)/moc
mapfile -t sources < <(ls upp/ctrlcore/*.cpp upp/ctrllib/*.cpp calculator/*.cpp tests/common/*.cpp \
  tests/*/tst_*.cpp fuzz/*.cpp fuzz/*/*.cpp bench/reference.cpp | grep -v '^tests/core/')
for f in "${sources[@]}"; do
  if grep -q '^#include ".*\.moc"' "$f"; then
    "$moc" -DQ_OS_WIN -I. "$f" -o "$syntax/moc/$(basename "${f%.cpp}").moc"
  fi
done
printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} "$mingw" -std=c++20 -fsyntax-only \
  -Wall -Wextra -Werror -DUNICODE -D_UNICODE -DQT_CORE_LIB -DQT_GUI_LIB -DQT_WIDGETS_LIB \
  -DQT_TESTLIB_LIB '-DZENTHCALC_PATH="zenthcalc.exe"' '-DZENTH_PROBE_PATH="startupprobe.exe"' -I. -Icmake/posix-only -Itests/common -Itests/core \
  -I"$syntax/moc" -isystem "$qt" -isystem "$qt/QtCore" -isystem "$qt/QtGui" \
  -isystem "$qt/QtWidgets" -isystem "$qt/QtTest" {}
echo "${#sources[@]} sources compile for Windows"

echo "== $(date +%T) windres calculator/zenthcalc.rc"
x86_64-w64-mingw32-windres calculator/zenthcalc.rc -O coff -o "$syntax/zenthcalc.res"
echo "zenthcalc.res: $(stat -c %s "$syntax/zenthcalc.res") bytes"

echo "== $(date +%T) core tests under Wine"
# The locales the system-language runs name (tests/core/CMakeLists.txt), for Wine to map.
export LOCPATH=$build/locale
mkdir -p "$LOCPATH"
pids=()
for l in fr_CA.UTF-8 fr_FR.UTF-8 de_DE.UTF-8 es_ES.CP1252 pl_PL.UTF-8 ja_JP.UTF-8; do
  [ -e "$LOCPATH/$l" ] || localedef -i "${l%%.*}" -f "${l#*.}" "$LOCPATH/$l" &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p"; done
# A prefix of its own; no Mono or Gecko to install. The server and the prefix's own processes
# start here with their output sent nowhere: started from a test instead, they would hold ctest's
# pipes open and the run would never end.
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
mkdir -p "$WINEPREFIX"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineserver -p >/dev/null 2>&1 </dev/null
wine wineboot -u >/dev/null 2>&1 </dev/null
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 120
wineserver -k >/dev/null 2>&1 || true
trap - EXIT
