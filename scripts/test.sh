#!/usr/bin/env bash
# Sets up a fresh Debian machine, then builds and runs the whole test suite twice: under
# AddressSanitizer and UndefinedBehaviorSanitizer, then as a plain build (whose summary ends it).
# Between the two, the Windows part (scripts/test-windows.sh): the core cross-built with MinGW-w64
# and tested under Wine, every other source compiled for Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs=$(nproc)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "== sanitizer build (clang, ASan + UBSan)"
CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZENTH_WERROR=ON -DZENTH_SANITIZE=ON -DZENTH_FUZZ=ON -DZENTH_BENCH=ON >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 300

bash scripts/test-windows.sh

echo "== plain build (g++)"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTH_WERROR=ON \
  -DZENTH_BENCH=ON >/dev/null
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci -j "$jobs" --output-on-failure --timeout 300
