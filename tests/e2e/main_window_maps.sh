#!/usr/bin/env bash
# Starts the real program under a private X server in a temporary program
# folder and checks that the main window maps with its caption and size.
# usage: main_window_maps.sh <path of the pigmenta binary>
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

folder=$(make_program_folder "$1")
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    stop_x
    rm -rf "$folder"
}
trap cleanup EXIT

start_x || exit 1
QT_QPA_PLATFORM=xcb "$folder/pigmenta" >"$folder/out.log" 2>&1 &
app=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmenta 1\.3$' | head -n 1)
if [ -z "$wid" ]; then
    echo "the main window did not map"; cat "$folder/out.log"; exit 1
fi
name=$(xdotool getwindowname "$wid")
info=$(xwininfo -id "$wid")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
state=$(awk '/Map State:/ {print $3}' <<<"$info")
echo "window $wid: '$name' ${width}x${height} $state"
[ "$name" = "Pigmenta 1.3" ] || { echo "wrong caption"; exit 1; }
[ "$width" = 623 ] && [ "$height" = 494 ] || { echo "wrong client size"; exit 1; }
[ "$state" = IsViewable ] || { echo "not viewable"; exit 1; }
kill -0 "$app" 2>/dev/null || { echo "the program ended"; exit 1; }
exit 0
