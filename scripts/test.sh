#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build (the game, its data tree,
# benchmarks; the data, end-to-end, install and reliability tests that drive the real program),
# the unit and window tests built once, with ASan + UBSan, then every fuzz target for 15 s on its
# seeds, two at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

bash scripts/build.sh -DKLAPPIX_CHECKS=OFF
(cd build && ctest --output-on-failure --timeout 600 -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLAPPIX_SANITIZE=ON -DKLAPPIX_DATA=OFF -DKLAPPIX_DATA_DIR="$PWD/build/data" -DKLAPPIX_CHECKS=ON >/dev/null
cmake --build build-asan --parallel "$jobs" --target klappix_checks
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-asan && ctest --output-on-failure --timeout 600 -j "$jobs" -L 'unit|windows')

bash scripts/fuzz.sh 15 2
