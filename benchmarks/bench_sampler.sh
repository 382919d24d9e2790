#!/usr/bin/env bash
# Runs bench_sampler on its own 1920 by 1080 Xvfb screen and prints the
# median of ten repetitions of each timing, the sampler beside the same
# requests made directly against xcb.
# Usage: benchmarks/bench_sampler.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$build/benchmarks/bench_sampler"
backdrop="$build/tools/solid_window"
[ -x "$program" ] || { echo "build the bench_sampler target first ($program)"; exit 1; }
[ -x "$backdrop" ] || { echo "build the solid_window target first ($backdrop)"; exit 1; }
. tests/e2e/x_session.sh
solid=
trap '[ -n "$solid" ] && kill "$solid"; stop_x' EXIT
start_x 1920x1080x24 || exit 1
# Something to read, in the middle of the screen.
"$backdrop" '#8040C0' 760 440 400 200 >/dev/null 2>&1 &
solid=$!
for _ in $(seq 100); do xwininfo -name solid >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.3
QT_QPA_PLATFORM=xcb "$program" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_filter='BM_X11Sample|BM_RawXcbSample|BM_LoupeUpdate|BM_LoupeVision' 2>/dev/null | grep -E 'Benchmark|----|_median|_stddev'
