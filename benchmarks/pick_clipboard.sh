#!/usr/bin/env bash
# From the click to the colour on the clipboard: `pigmenta --pick` (copying
# the HTML / CSS notation) on its own Xvfb screen over a window of known
# colour; pick_clock clicks through XTest and waits for the clipboard's new
# owner. Ten runs; prints each time and the median in milliseconds.
# Usage: benchmarks/pick_clipboard.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
clock="$build/benchmarks/pick_clock"
[ -x "$clock" ] && [ -x "$build/bin/pigmenta" ] || { echo "build pigmenta and pick_clock first"; exit 1; }
. tests/e2e/x_session.sh
work=$(mktemp -d)
solid=
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$solid" ] && kill "$solid" 2>/dev/null
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT
start_x 1920x1080x24 || exit 1
cp -r "$build/bin"/. "$work"/
printf '[picker]\ncopy=5\n' >"$work/settings.ini"
"$build/tools/solid_window" '#C04080' 800 500 200 200 >/dev/null 2>&1 &
solid=$!
times=()
for run in $(seq 10); do
  "$work/pigmenta" --pick >/dev/null 2>&1 &
  app=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Color Picker: Active$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.3
  xdotool mousemove 900 600; sleep 0.2
  read -r ms text < <("$clock" 5000) || { echo "run $run: no clipboard owner"; exit 1; }
  [ "$text" = "#C04080" ] || { echo "run $run: clipboard '$text'"; exit 1; }
  echo "run $run: $ms ms ($text)"
  times+=("$ms")
  echo other | xclip -selection clipboard   # the picker ends when it loses the clipboard
  wait "$app" 2>/dev/null || true
  app=
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { printf "median click to clipboard: %.3f ms\n", (a[5] + a[6]) / 2 }'
