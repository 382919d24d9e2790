#!/usr/bin/env bash
# End-to-end throughput of `pmx convert --batch`: lines per second for each
# input format, median of five runs over one million random lines.
# Usage: benchmarks/pmx_batch.sh [path/to/pmx]
set -euo pipefail
pmx=${1:-build/bin/pmx}
lines=${LINES_PER_RUN:-1000000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

python3 - "$tmp" "$lines" <<'PY'
import random, sys
out, n = sys.argv[1], int(sys.argv[2])
random.seed(7)
specs = {"rgb": [255]*3, "hex": None, "hsv": [360, 100, 255], "cmy": [100]*3, "cmyk": [100]*4}
for name, maxima in specs.items():
    with open(f"{out}/{name}.txt", "w") as f:
        for _ in range(n):
            if name == "hex":
                f.write("hex %02X %02x %X\n" % tuple(random.randrange(256) for _ in range(3)))
            else:
                f.write(name + " " + " ".join(str(random.randrange(m + 1)) for m in maxima) + "\n")
PY

for fmt in rgb hex hsv cmy cmyk; do
  times=()
  for _ in 1 2 3 4 5; do
    start=$(date +%s.%N)
    "$pmx" convert --batch < "$tmp/$fmt.txt" > /dev/null
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 3p)
  awk -v f="$fmt" -v n="$lines" -v m="$median" 'BEGIN { printf "%-5s %10.0f lines/s (median %.3f s for %d lines)\n", f, n / m, m, n }'
done
