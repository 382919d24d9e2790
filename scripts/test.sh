#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
PIGMENTA_CMAKE_ARGS="${PIGMENTA_CMAKE_ARGS:-} -DPIGMENTA_WERROR=ON" bash scripts/setup.sh
build_dir=${PIGMENTA_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 300
