#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTH_TESTS=OFF >/dev/null
cmake --build build/release
exec build/release/calculator/zenthcalc "$@"
