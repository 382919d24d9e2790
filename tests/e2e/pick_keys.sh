#!/usr/bin/env bash
# The pick road with the main window open, and the arrow keys on scaled
# screens, under openbox on a 1366x768 Xvfb screen with a private session bus:
# `pigmenta --pick` and `pmx pick` pick while the window runs (the window
# keeps the instance); an arrow moves one screen pixel at scale 1, 1.5 and 2
# (Shift: ten), read back from a window of one-pixel stripes. At scale 1.5 the
# help window opens inside the screen and Escape closes it.
# Usage: pick_keys.sh BIN_DIR TOOLS_DIR
set -uo pipefail
bin_dir=$1
tools_dir=$2
# The scales the arrows are checked at: a build without the X11 sampler reads
# the screen through Qt, whose pointer moves in scaled units, so only 1 there.
scales=${3:-1 1.5 2}
for tool in Xvfb openbox xdotool xwininfo xprop dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
. "$(dirname "$0")/x_session.sh"
pids=()
bus=
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  stop_x
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_x 1366x768x24 || exit 1
read -r address bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS=$address
start_openbox || exit 1
pids+=("$OPENBOX_PID")
prog="$work/program"
mkdir -p "$prog"
cp -r "$bin_dir"/. "$prog"/
rm -f "$prog"/settings.ini "$prog"/workspace.ini "$prog"/picks.txt
printf '[picker]\ncopy=0\n' >"$prog/settings.ini"   # ends at once after the pick

# Even columns from x=900 are #2060A0, odd ones white.
"$tools_dir/solid_window" '#2060A0' 900 300 300 200 stripes >/dev/null 2>&1 &
pids+=($!)
wait_window solid >/dev/null || fail "the striped window did not map"

"$prog/pigmenta" >"$work/main.log" 2>&1 &
main=$!
pids+=($main)
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Pigmenta" >/dev/null 2>&1 && break; sleep 0.1; done
xdotool search --onlyvisible --name "^Pigmenta" >/dev/null 2>&1 || { fail "the main window did not map"; cat "$work/main.log"; exit 1; }

# pick PROGRAM_ARGS...: starts a pick, waits for it to be active, puts the
# pointer on x=1000 (an even column); then the caller sends keys.
pick() {
  "$@" >"$work/out" 2>"$work/err" &
  app=$!
  wait_window "Color Picker: Active" >/dev/null || fail "$*: the picker did not start picking"
  sleep 0.3
  xdotool mousemove 1000 400
  sleep 0.2
}
pointer_x() { xdotool getmouselocation --shell | sed -n 's/^X=//p'; }

# 1. With the window open, `pigmenta --pick` picks and prints the colour.
pick "$prog/pigmenta" --pick
xdotool key Return
wait_exit "$app"; rc=$?
[ "$rc" = 0 ] && [ "$(cat "$work/out")" = "#2060A0" ] && pass "pigmenta --pick beside the window: $(cat "$work/out")" \
  || fail "pigmenta --pick beside the window: status $rc, printed '$(cat "$work/out")' $(cat "$work/err")"
kill -0 "$main" 2>/dev/null && pass "the window still runs" || fail "the window ended"

# pmx pick too, the conversion on standard output.
pick "$prog/pmx" pick --template '#%R%G%B'
xdotool key Right Return
wait_exit "$app"; rc=$?
[ "$rc" = 0 ] && [ "$(cat "$work/out")" = "#FFFFFF" ] && pass "pmx pick beside the window: $(cat "$work/out")" \
  || fail "pmx pick beside the window: status $rc, printed '$(cat "$work/out")' $(cat "$work/err")"

# 4. One screen pixel per arrow at every scale factor; Shift: ten.
for scale in $scales; do
  pick env QT_SCALE_FACTOR=$scale "$prog/pigmenta" --pick
  xs=()
  for _ in 1 2 3 4 5 6; do
    xdotool key Right
    sleep 0.05
    xs+=("$(pointer_x)")
  done
  xdotool key shift+Right; sleep 0.05; xs+=("$(pointer_x)")
  xdotool key Left; sleep 0.05; xs+=("$(pointer_x)")
  [ "${xs[*]}" = "1001 1002 1003 1004 1005 1006 1016 1015" ] && pass "scale $scale: ${xs[*]}" \
    || fail "scale $scale: the pointer went ${xs[*]}"
  xdotool key Return   # x=1015: an odd column, white
  wait_exit "$app"; rc=$?
  [ "$rc" = 0 ] && [ "$(cat "$work/out")" = "#FFFFFF" ] && pass "scale $scale: took the odd column" \
    || fail "scale $scale: status $rc, printed '$(cat "$work/out")'"
done

# 9. At scale 1.5 the help window (640x520 logical, 960x780 on the screen)
# shrinks to fit the 768 rows with its frame; Escape closes it.
kill "$main"; wait "$main" 2>/dev/null
QT_SCALE_FACTOR=1.5 "$prog/pigmenta" >"$work/scaled.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdotool search --onlyvisible --name "^Pigmenta" >/dev/null 2>&1 && break; sleep 0.1; done
xdotool key F1
help=$(wait_window "Pigmenta Help") || fail "F1 opened no help window"
if [ -n "$help" ]; then
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$help")"   # X Y WIDTH HEIGHT of the client
  ext=$(xprop -id "$help" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  IFS=', ' read -r l r t b <<<"${ext:-0, 0, 0, 0}"
  # Its frame fits the screen (where it stands is the window manager's).
  fw=$((l + WIDTH + r)) fh=$((t + HEIGHT + b))
  [ "$fw" -le 1366 ] && [ "$fh" -le 768 ] && pass "help frame ${fw}x$fh fits 1366x768" \
    || fail "help frame ${fw}x$fh is larger than 1366x768"
  xdotool windowactivate --sync "$help" 2>/dev/null; sleep 0.2
  xdotool key Escape
  wait_gone "Pigmenta Help" && pass "Escape closed the help" || fail "Escape left the help open"
fi

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$work"/*.log "$work"/err; }
exit $((failures > 0))
