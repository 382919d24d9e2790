#!/usr/bin/env bash
# Throughput of `pmx css --batch` against a small culori script doing the
# same parse and the nine forms (tests/colour/oracle/culori_forms.mjs), both
# on the same one million random colour texts of all syntaxes, color-mix()
# and relative colours among them (culori refuses those), in one run.
# Prints lines per second of each (best of three; one culori run with
# CULORI_RUNS=1) and the ratio.
# Usage: benchmarks/css_batch.sh [path/to/pmx]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/culori.sh
ensure_culori
pmx=${1:-build/bin/pmx}
lines=${LINES_PER_RUN:-1000000}
oracle=tests/colour/oracle
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

node "$oracle/gen_texts.mjs" "$lines" 42 --with-mix > "$tmp/texts.txt"

# best_seconds RUNS COMMAND...: the shortest wall time of RUNS runs, stdin
# from the texts, stdout discarded.
best_seconds() {
  local runs=$1 best="" start end t
  shift
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s.%N)
    "$@" < "$tmp/texts.txt" > /dev/null || [ $? -eq 1 ]
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

pmx_s=$(best_seconds 3 "$pmx" css --batch)
culori_s=$(best_seconds "${CULORI_RUNS:-3}" node "$oracle/culori_forms.mjs")
awk -v n="$lines" -v p="$pmx_s" -v c="$culori_s" 'BEGIN {
  printf "pmx css --batch  %10.0f lines/s (%.3f s for %d lines)\n", n / p, p, n
  printf "culori script    %10.0f lines/s (%.3f s)\n", n / c, c
  printf "ratio            %10.1fx\n", c / p
}'
