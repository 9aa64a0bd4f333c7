#!/usr/bin/env bash
# Configures and builds into build/ (the generated data tree lands in build/data); arguments go
# to the configuration (e.g. -DKLAPPIX_CHECKS=OFF leaves out the unit and window tests).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLAPPIX_CHECKS=ON "$@" >/dev/null
cmake --build build --parallel "$(nproc)"
