#!/usr/bin/env bash
# Runs bench_sampler on its own 1920 by 1080 Xvfb screen and prints the
# median of ten repetitions of each timing, the sampler beside the same
# requests made directly against xcb.
# Usage: benchmarks/bench_sampler.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$build/benchmarks/bench_sampler"
[ -x "$program" ] || { echo "build the bench_sampler target first ($program)"; exit 1; }
. tests/e2e/x_session.sh
trap stop_x EXIT
start_x 1920x1080x24 || exit 1
QT_QPA_PLATFORM=xcb "$program" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_filter='BM_X11Sample|BM_RawXcbSample|BM_LoupeUpdate' 2>/dev/null | grep -E 'Benchmark|----|_median|_stddev'
