#!/usr/bin/env bash
# End-to-end time of `pmx colors import` of 1,000 colours into an empty store,
# for each palette format pmx writes: median of five runs.
# Usage: benchmarks/palette_import.sh [path/to/pmx] [count]
set -euo pipefail
pmx=${1:-build/bin/pmx}
count=${2:-1000}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/database"
: >"$tmp/database/colors.pmr"
: >"$tmp/database/templates.pmr"

python3 - "$tmp/list.txt" "$count" <<'PY'
import random, sys
random.seed(7)
with open(sys.argv[1], "w") as f:
    for i in range(int(sys.argv[2])):
        f.write("#%02x%02x%02x Colour %d\n" % (random.randrange(256), random.randrange(256), random.randrange(256), i))
PY
"$pmx" --dir "$tmp" colors import "$tmp/list.txt"
for fmt in gpl css json ase; do "$pmx" --dir "$tmp" colors export "$fmt" "$tmp/p.$fmt"; done

for fmt in gpl css json ase list; do
  file="$tmp/p.$fmt"
  [ "$fmt" = list ] && file="$tmp/list.txt"
  times=()
  for _ in 1 2 3 4 5; do
    "$pmx" --dir "$tmp" colors empty
    start=$(date +%s.%N)
    "$pmx" --dir "$tmp" colors import "$file"
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')")
  done
  median=$(printf '%s\n' "${times[@]}" | sort -g | sed -n 3p)
  printf '%-5s %d colours imported in %.3f s (median of 5)\n' "$fmt" "$count" "$median"
done
