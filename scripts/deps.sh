#!/usr/bin/env bash
# Installs the Debian packages a step needs, only when some are missing.
#   deps.sh run    building and running the program
#   deps.sh test   that, and what the tests, the fuzzers and the benchmark use
set -euo pipefail

# Compiler, CMake, Ninja, Qt 6 Widgets (its -dev package brings the GL headers its CMake files
# look for) and the font the layout is drawn for.
run_packages=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core)

# clang with its sanitizer and libFuzzer runtime; the core's test runner; Xlib for mapwait;
# Xvfb and a window manager for the tests on a real X server; valgrind for the instruction count.
test_packages=(clang libclang-rt-dev doctest-dev libx11-dev xvfb openbox valgrind)
# The Windows checks: MinGW-w64 (posix threads) and its binutils, Wine to run the core's tests,
# and the locale sources that localedef builds Wine's locales from.
test_packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 locales)

case ${1:-} in
run) packages=("${run_packages[@]}") ;;
test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: deps.sh run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
