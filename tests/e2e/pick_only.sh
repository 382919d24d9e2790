#!/usr/bin/env bash
# `pigmenta --pick` on its own Xvfb screen: it opens the picker alone, picks
# at once, a click or Enter takes the colour under the pointer, which goes to
# standard output, the history and (as set) the clipboard; Escape cancels with
# status 1. pmx pick does the same from a terminal.
# Usage: pick_only.sh BIN_DIR TOOLS_DIR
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
start_x 1024x768x24 || exit 1
prog="$work/program"
mkdir -p "$prog"
cp -r "$bin_dir"/. "$prog"/
rm -f "$prog"/settings.ini "$prog"/workspace.ini "$prog"/picks.txt
printf '[picker]\ncopy=5\n' >"$prog/settings.ini"   # HTML / CSS

"$tools_dir/solid_window" '#C04080' 600 400 200 200 >/dev/null 2>&1 &
solid=$!
wait_window solid >/dev/null || fail "the coloured window did not map"
xdotool mousemove 100 100

# 1. Taken with the keys: the pointer moves onto the window, Right moves it
# on by one pixel, Enter takes the colour.
"$prog/pigmenta" --pick >"$work/out1" 2>"$work/err1" &
app=$!
wait_window "Color Picker: Active" >/dev/null || fail "the picker did not start picking"
sleep 0.3
xdotool mousemove 700 500; sleep 0.2
xdotool key Right Return
sleep 0.5
got=$(cat "$work/out1")
[ "$got" = "#C04080" ] && pass "printed $got" || fail "printed '$got'"
clip=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
[ "$clip" = "#C04080" ] && pass "clipboard $clip" || fail "clipboard '$clip'"
[ "$(head -n1 "$prog/picks.txt" 2>/dev/null)" = "C04080" ] && pass "kept in the history" || fail "picks.txt: $(cat "$prog/picks.txt" 2>/dev/null)"
# It keeps the clipboard until another program takes it, then ends with 0.
kill -0 "$app" 2>/dev/null || fail "ended before the clipboard was taken over"
echo other | xclip -selection clipboard
wait_exit "$app"; rc=$?; app=
[ "$rc" = 0 ] && pass "status 0 after the clipboard was taken over" || fail "status $rc"

# 2. Cancelled with Escape: status 1, nothing printed, history unchanged.
printf '[picker]\ncopy=0\n' >"$prog/settings.ini"
"$prog/pigmenta" --pick >"$work/out2" 2>"$work/err2" &
app=$!
wait_window "Color Picker: Active" >/dev/null || fail "the picker did not start picking"
sleep 0.3
xdotool mousemove 50 50; sleep 0.1
xdotool key Escape
wait_exit "$app"; rc=$?; app=
[ "$rc" = 1 ] && pass "cancel: status 1" || fail "cancel: status $rc"
[ ! -s "$work/out2" ] || fail "cancel printed '$(cat "$work/out2")'"
[ "$(wc -l <"$prog/picks.txt")" = 1 ] || fail "cancel changed the history"

# 3. A click takes the colour; with copying off it ends at once.
"$prog/pigmenta" --pick >"$work/out3" 2>"$work/err3" &
app=$!
wait_window "Color Picker: Active" >/dev/null || fail "the picker did not start picking"
sleep 0.3
xdotool mousemove 650 450; sleep 0.2; xdotool click 1
wait_exit "$app"; rc=$?; app=
[ "$rc" = 0 ] && [ "$(cat "$work/out3")" = "#C04080" ] && pass "click took $(cat "$work/out3")" \
  || fail "click: status $rc, printed '$(cat "$work/out3")'"

# 4. pmx pick: the five lines of pmx convert on standard output, the prompt
# on standard error; --template and --json as for the other commands.
expected=$("$prog/pmx" convert rgb 192 64 128)
pmx_pick() {  # OUT_NAME ARGS...: runs pmx pick, takes the colour with a click
  local name=$1; shift
  "$prog/pmx" pick "$@" >"$work/$name.out" 2>"$work/$name.err" &
  app=$!
  wait_window "Color Picker: Active" >/dev/null || fail "pmx pick $*: the picker did not start"
  sleep 0.3
  xdotool mousemove 640 480; sleep 0.2; xdotool click 1
  wait_exit "$app"; rc=$?; app=
  return $rc
}
pmx_pick plain; rc=$?
[ "$rc" = 0 ] && [ "$(cat "$work/plain.out")" = "$expected" ] && pass "pmx pick printed the conversion" \
  || fail "pmx pick: status $rc, printed '$(cat "$work/plain.out")'"
grep -q "Enter" "$work/plain.err" || fail "pmx pick: no prompt on standard error"
pmx_pick templ --template '#%R%G%B'; rc=$?
[ "$rc" = 0 ] && [ "$(cat "$work/templ.out")" = "#C04080" ] && pass "pmx pick --template" \
  || fail "pmx pick --template: status $rc, printed '$(cat "$work/templ.out")'"
pmx_pick json --json; rc=$?
[ "$rc" = 0 ] && grep -q '"hex":"C04080"' "$work/json.out" && pass "pmx pick --json" \
  || fail "pmx pick --json: status $rc, printed '$(cat "$work/json.out")'"
"$prog/pmx" pick >"$work/esc.out" 2>"$work/esc.err" &
app=$!
wait_window "Color Picker: Active" >/dev/null || fail "pmx pick: the picker did not start"
sleep 0.3; xdotool key Escape
wait_exit "$app"; rc=$?; app=
[ "$rc" = 1 ] && grep -qx "pmx: picking cancelled" "$work/esc.err" && [ ! -s "$work/esc.out" ] \
  && pass "pmx pick cancelled: status 1" || fail "pmx pick cancel: status $rc, '$(cat "$work/esc.err")'"
env -u DISPLAY -u WAYLAND_DISPLAY "$prog/pmx" pick >"$work/nod.out" 2>"$work/nod.err"; rc=$?
[ "$rc" = 1 ] && grep -q "no display" "$work/nod.err" && pass "pmx pick without a display: status 1" \
  || fail "pmx pick without a display: status $rc, '$(cat "$work/nod.err")'"

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work"/err* "$work"/*.err; }
exit $((failures > 0))
