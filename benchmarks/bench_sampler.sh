#!/usr/bin/env bash
# Runs bench_sampler on its own 1920 by 1080 Xvfb screen and prints the
# median of ten repetitions of each timing.
# Usage: benchmarks/bench_sampler.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program="$build/benchmarks/bench_sampler"
[ -x "$program" ] || { echo "build the bench_sampler target first ($program)"; exit 1; }
fdfile=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do
  [ -s "$fdfile" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$fdfile")"
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
QT_QPA_PLATFORM=xcb "$program" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_filter='BM_X11Sample|BM_LoupeUpdate' 2>/dev/null | grep -E 'Benchmark|----|_median|_stddev'
