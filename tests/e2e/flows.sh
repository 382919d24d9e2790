#!/usr/bin/env bash
# Drives the real pigmenta like a person, on its own Xvfb screen: pointer and
# keys through xdotool, the clipboard through xclip. Each flow is bounded in
# time. Usage: flows.sh BIN_DIR TOOLS_DIR  (the built program folder, and the
# folder of the helper tools, for a window of known colour)
set -uo pipefail
bin_dir=$1
tools_dir=$2
for tool in Xvfb xdotool xclip xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
app=
solid=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$solid" ] && kill "$solid" 2>/dev/null
  stop_x
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_x 1280x1024x24 || exit 1

# A program folder of its own: the program writes beside its executable.
prog="$work/program"
mkdir -p "$prog"
cp -r "$bin_dir"/. "$prog"/
: > "$prog/database/templates.pmr"
: > "$prog/database/colors.pmr"
rm -f "$prog"/settings.ini "$prog"/workspace.ini "$prog"/indexes.ini

start_app() {
  "$prog/pigmenta" >"$work/app.log" 2>&1 &
  app=$!
  main=$(wait_window "Pigmenta 1.3") || { echo "the main window did not map"; exit 1; }
  sleep 0.3
}
stop_app() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  app=
}
client_height() { xwininfo -id "$1" | awk '/Height:/ { print $2 }'; }
# Clicks at a place of the main window's client area.
click() {
  xdotool mousemove --window "$main" "$1" "$2" click 1
  sleep 0.15
}
focus_type() {  # WINDOW TEXT: type into the focused control of that window
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool type --delay 20 "$2"
  sleep 0.15
}
set_field() {  # X Y VALUE: replace a field's text
  click "$1" "$2"
  xdotool windowfocus --sync "$main" 2>/dev/null
  xdotool key --clearmodifiers End BackSpace BackSpace BackSpace
  xdotool type --delay 20 "$3"
  sleep 0.2
}
shot() { [ -n "${FLOWS_SHOTS:-}" ] && "$FLOWS_SHOTS" "$work/../flow-$1.png"; return 0; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
copy_html() { click 304 286; clipboard; }

# Places in the client area of the full window.
R=(88 144) G=(180 144) B=(272 144)

start_app

# 1. A colour typed in RGB [dec] reaches the HTML / CSS notation.
set_field "${R[@]}" 255
set_field "${G[@]}" 128
set_field "${B[@]}" 0
got=$(copy_html)
[ "$got" = "#FF8000" ] && pass "typed colour copied as $got" || fail "HTML / CSS notation: expected #FF8000, got '$got'"

# 2. Switch to HSV, edit there, and back to RGB [dec].
click 217 74; xdotool key --clearmodifiers Down Down Return; sleep 0.2; shot combo; click 309 74   # HSV, then Select
shot hsv
set_field "${R[@]}" 120   # the same places now hold H, S, V
set_field "${G[@]}" 50
set_field "${B[@]}" 128
got=$(copy_html)
[ "$got" = "#408040" ] && pass "HSV 120,50,128 gives $got" || fail "HSV edit: expected #408040, got '$got'"
click 217 74; xdotool key --clearmodifiers Up Up Return; sleep 0.2; click 309 74
got=$(copy_html)
[ "$got" = "#408040" ] && pass "switching back keeps the colour" || fail "switching panels changed the colour to '$got'"

# 3. Quick Add a template and see it expanded in a slot.
click 462 223
focus_type "$main" 'rgb(%r,%g,%b)'
click 573 198
name_win=$(wait_window "Template: Name") || fail "the template name window did not open"
if [ -n "${name_win:-}" ]; then
  focus_type "$name_win" "Rgb"
  xdotool key --clearmodifiers Return
  wait_gone "Template: Name" || fail "the name window did not close"
  click 393 257; xdotool key --clearmodifiers Down Return; sleep 0.3
  click 598 257
  got=$(clipboard)
  [ "$got" = "rgb(64,128,64)" ] && pass "stored template expands to $got" || fail "slot one: expected rgb(64,128,64), got '$got'"
  grep -q "|Rgb|rgb(%r,%g,%b)" "$prog/database/templates.pmr" || fail "the template was not stored"
fi

# 4. Add a custom colour, change the colour, use the stored one again.
click 67 385
cc_win=$(wait_window "Custom Color: Name & Description") || fail "the custom colour window did not open"
if [ -n "${cc_win:-}" ]; then
  focus_type "$cc_win" "Leaf"
  xdotool key --clearmodifiers Return
  wait_gone "Custom Color: Name & Description" || fail "the custom colour window did not close"
  grep -q "|Leaf||064|128|064|" "$prog/database/colors.pmr" && pass "custom colour stored" || fail "colors.pmr: $(cat "$prog/database/colors.pmr")"
  set_field "${R[@]}" 0
  got=$(copy_html)
  [ "$got" = "#008040" ] || fail "changed colour: expected #008040, got '$got'"
  click 300 372               # the first row of the list
  click 67 360                # Use Selected Color
  got=$(copy_html)
  [ "$got" = "#408040" ] && pass "used custom colour $got" || fail "Use Selected Color: expected #408040, got '$got'"
fi

# 5. Hide and show the panels; the window height follows.
h0=$(client_height "$main")
click 21 21; h1=$(client_height "$main")
click 21 61; h2=$(client_height "$main")
click 21 61; click 21 21; h3=$(client_height "$main")
[ "$h0 $h1 $h2 $h3" = "494 334 174 494" ] && pass "heights $h0 $h1 $h2 $h3" || fail "client heights: $h0 $h1 $h2 $h3"

# 6. Pick a colour from a window of known colour and use it.
"$tools_dir/solid_window" '#C04080' 700 600 200 200 >/dev/null 2>&1 &
solid=$!
wait_window solid >/dev/null || fail "the coloured window did not map"
click 465 21                                   # Color Picker Tool
picker=$(wait_window "Color Picker") || fail "the picker window did not open"
if [ -n "${picker:-}" ]; then
  xdotool mousemove --window "$picker" 32 32 mousedown 1
  sleep 0.2
  xdotool mousemove 760 650; sleep 0.1; xdotool mousemove 800 700; sleep 0.3
  xdotool mouseup 1; sleep 0.2
  xdotool mousemove --window "$picker" 123 84 click 1   # Save
  wait_gone "Color Picker" || fail "the picker did not close"
  main=$(wait_window "Pigmenta 1.3") || fail "the main window did not come back"
  sleep 0.3
  click 596 21                                 # Use Picked Color
  got=$(copy_html)
  [ "$got" = "#C04080" ] && pass "picked colour used: $got" || fail "picked colour: expected #C04080, got '$got'"
fi
kill "$solid" 2>/dev/null; wait "$solid" 2>/dev/null; solid=

# 7. Save the workspace with the output panels hidden, restart, find it so.
click 21 21
click 147 21
notice=$(wait_window "Saving") || fail "no saved notice"
[ -n "${notice:-}" ] && { xdotool windowfocus --sync "$notice" 2>/dev/null; xdotool key --clearmodifiers Return; }
wait_gone "Saving" || fail "the notice did not close"
grep -q "format=0" "$prog/workspace.ini" || fail "workspace.ini: $(cat "$prog/workspace.ini" 2>/dev/null)"
stop_app
start_app
h=$(client_height "$main")
[ "$h" = "334" ] && pass "workspace restored (height $h)" || fail "after restart the client height is $h, not 334"
stop_app

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work/app.log"; }
echo "7 flows run, $failures failures"
exit $((failures > 0))
