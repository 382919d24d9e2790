#!/usr/bin/env bash
# Takes the user guide's screenshots of the real program under Xvfb.
# Usage: docs/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target screenshot >/dev/null
out=docs/images
work=$(mktemp -d)
. tests/e2e/x_session.sh
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; stop_x; wait 2>/dev/null; rm -rf "$work"' EXIT
start_x 1280x1024x24 || exit 1

prog="$work/program"
cp -r "$build/bin" "$prog"
printf '0|Hash|#%%R%%G%%B\r\n1|CSS rgb|rgb(%%r, %%g, %%b)\r\n2|Qt|QColor(%%r, %%g, %%b)\r\n' > "$prog/database/templates.pmr"
printf '0|Sky|Page header|135|206|235|14.12.2026 09:00:00\r\n1|Leaf|Buttons|064|128|064|14.12.2026 09:01:00\r\n2|Brick|Warnings|178|034|034|14.12.2026 09:02:00\r\n' > "$prog/database/colors.pmr"
rm -f "$prog"/settings.ini "$prog"/workspace.ini "$prog"/indexes.ini

wait_window() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
shoot() { sleep 0.4; "$build/tools/screenshot" "$out/$1.png" "$2"; echo "$out/$1.png"; }
click() { xdotool mousemove --window "$main" "$1" "$2" click 1; sleep 0.2; }
type_in() {  # X Y TEXT
  click "$1" "$2"
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
  xdotool type --delay 15 "$3"
}

"$prog/pigmenta" >/dev/null 2>&1 &
app=$!
main=$(wait_window "Pigmenta 1.3")
sleep 0.5
type_in 88 144 255; type_in 180 144 128; type_in 272 144 0
click 393 257; xdotool key Down Return; sleep 0.2     # slot one: Hash
click 393 281; xdotool key Down Down Return; sleep 0.2 # slot two: CSS rgb
click 300 372                                          # select Sky
click 462 223; xdotool type --delay 15 'hsv(%h, %s%%, %v)'
shoot main-window "$main"

click 598 223                                          # symbol reference
sym=$(wait_window "Special Template Characters") && shoot template-symbols "$sym"
xdotool windowclose "$sym" 2>/dev/null || xdotool key --window "$sym" Escape
click 598 198                                          # Add Template Wizard
prev=$(wait_window "Template Preview & Save") && shoot template-preview "$prev"
xdotool windowfocus --sync "$prev" 2>/dev/null || true; xdotool key Escape; sleep 0.3

click 465 21                                           # colour picker
pick=$(wait_window "Color Picker") && shoot picker "$pick"

# The main window and the picker on a dark palette, drawn by the windows
# themselves with the same stores.
cmake --build "$build" --target dark_screenshots >/dev/null
"$build/tools/dark_screenshots" "$prog" "$out" && ls "$out"/*-dark.png
