#!/usr/bin/env bash
# The colour engine on two CPUs: `pmx convert --batch` over whole input
# domains, natively on x86 (x87 long double) and as the aarch64 build under
# qemu-aarch64 (software extended type). Prints the lines that differ (none
# expected), each run's time and the emulated run's speed as a ratio to the
# native one; with build/benchmarks/bench_colour there, also the software
# type's own cost beside the x87 one on this CPU.
# Usage: benchmarks/aarch64_cross_check.sh [native pmx] [aarch64 pmx]
#   DOMAINS="rgb hsv cmy" by default (cmyk too if named); STRIDE=N checks
#   every Nth line of each domain only. Exit status 1 when any line differs.
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build/bin/pmx}
arm=${2:-build-aarch64/bin/pmx}
domains=${DOMAINS:-rgb hsv cmy}
stride=${STRIDE:-1}
qemu=(qemu-aarch64 -L /usr/aarch64-linux-gnu)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

generate() {  # every STRIDE-th line of a domain, in channel order
  awk -v f="$1" -v st="$stride" 'function put(line) { if (n++ % st == 0) print line }
    BEGIN {
      if (f == "rgb") for (a = 0; a <= 255; a++) for (b = 0; b <= 255; b++) for (c = 0; c <= 255; c++) put("rgb " a " " b " " c)
      if (f == "hsv") for (a = 0; a <= 360; a++) for (b = 0; b <= 100; b++) for (c = 0; c <= 255; c++) put("hsv " a " " b " " c)
      if (f == "cmy") for (a = 0; a <= 100; a++) for (b = 0; b <= 100; b++) for (c = 0; c <= 100; c++) put("cmy " a " " b " " c)
      if (f == "cmyk") for (a = 0; a <= 100; a++) for (b = 0; b <= 100; b++) for (c = 0; c <= 100; c++) for (d = 0; d <= 100; d++) put("cmyk " a " " b " " c " " d)
    }'
}

seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }

total_diff=0
total_native=0
total_arm=0
for d in $domains; do
  generate "$d" >"$tmp/in"
  lines=$(wc -l <"$tmp/in")
  t0=$(date +%s.%N)
  "$native" convert --batch <"$tmp/in" >"$tmp/native"
  t1=$(date +%s.%N)
  "${qemu[@]}" "$arm" convert --batch <"$tmp/in" >"$tmp/arm"
  t2=$(date +%s.%N)
  diff=0
  if ! cmp -s "$tmp/native" "$tmp/arm"; then
    diff=$(paste -d '\t' "$tmp/in" "$tmp/native" "$tmp/arm" |
      awk -F '\t' '$2 != $3 { if (++n <= 10) print "  " $1 ": x86 " $2 " aarch64 " $3 > "/dev/stderr" } END { print n + 0 }')
  fi
  tn=$(seconds "$t0" "$t1")
  ta=$(seconds "$t1" "$t2")
  printf '%-4s %9d lines  %d differ  x86 %7.2f s  aarch64 under qemu %7.2f s  (%.1fx the x86 time)\n' \
    "$d" "$lines" "$diff" "$tn" "$ta" "$(awk -v a="$ta" -v b="$tn" 'BEGIN { print a / b }')"
  total_diff=$((total_diff + diff))
  total_native=$(awk -v a="$total_native" -v b="$tn" 'BEGIN { print a + b }')
  total_arm=$(awk -v a="$total_arm" -v b="$ta" 'BEGIN { print a + b }')
  rm -f "$tmp/in" "$tmp/native" "$tmp/arm"
done
printf 'all  %d lines differ; x86 %.1f s, aarch64 under qemu %.1f s: the emulated run at %.3f of the native speed\n' \
  "$total_diff" "$total_native" "$total_arm" "$(awk -v a="$total_arm" -v b="$total_native" 'BEGIN { print b / a }')"

bench=$(dirname "$native")/../benchmarks/bench_colour
if [ -x "$bench" ]; then
  "$bench" --benchmark_filter='BM_Engine' --benchmark_min_time=0.2 --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
runs = {b["name"]: b["items_per_second"] for b in json.load(sys.stdin)["benchmarks"]}
names = {1: "rgb", 2: "hsv", 3: "cmy", 4: "cmyk"}
for model, name in names.items():
    soft = runs.get("BM_Engine<pm::colour::SoftExtended>/model:%d" % model)
    x87 = runs.get("BM_Engine<long double>/model:%d" % model)
    if soft and x87:
        print("engine on this CPU, %-4s: x87 %.2f M/s, software extended %.2f M/s: %.2f of the x87 speed"
              % (name, x87 / 1e6, soft / 1e6, soft / x87))
'
fi
[ "$total_diff" -eq 0 ]
