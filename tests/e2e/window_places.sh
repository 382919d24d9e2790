#!/usr/bin/env bash
# Under a real window manager (openbox on a private Xvfb screen) the places of
# the main window and the picker survive save and restore exactly, a missing
# or negative place opens the window at the screen's corner, and a picker
# place off the screen is brought onto it.
# usage: window_places.sh <path of the pigmenta binary>
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done

folder=$(make_program_folder "$1")
app=
wm=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    stop_x
    rm -rf "$folder"
}
trap cleanup EXIT

start_x 1024x768x24 || exit 1
start_openbox || exit 1
wm=$OPENBOX_PID
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start"; exit 1; }

mkdir -p "$folder/database"
: >"$folder/database/templates.pmr"
: >"$folder/database/colors.pmr"

# The top-left corner of a window's frame: its client corner less the frame
# extents the window manager announces. Waits until they are announced and
# the place has settled.
frame_corner() {
    local id=$1 last= now ext x y
    for _ in $(seq 50); do
        ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
        if [ -n "$ext" ]; then
            x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print $4}')
            y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ {print $4}')
            IFS=', ' read -r l _ t _ <<<"$ext"
            now="$((x - l)),$((y - t))"
            [ "$now" = "$last" ] && { echo "$now"; return 0; }
            last=$now
        fi
        sleep 0.1
    done
    echo "${last:-none}"
}
saved() {  # KEY -> its value in workspace.ini
    sed -n "s/^$1=//p" "$folder/workspace.ini" | tr -d '\r'
}
start_app() {
    "$folder/pigmenta" >"$folder/out.log" 2>&1 &
    app=$!
    main=$(wait_window 'Pigmenta 1\.3') || { echo "the main window did not map"; cat "$folder/out.log"; exit 1; }
    xdotool windowactivate --sync "$main" 2>/dev/null
    sleep 0.3
}
stop_app() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
}
click() {  # X Y in the main window's client area
    xdotool mousemove --window "$main" "$1" "$2" click 1
    sleep 0.2
}
save_workspace() {
    click 147 21
    local notice
    notice=$(wait_window Saving) || { fail "no saved notice"; return; }
    xdotool windowfocus --sync "$notice" 2>/dev/null
    xdotool key --clearmodifiers Return
    wait_gone Saving || fail "the saved notice did not close"
}
open_and_cancel_picker() {  # sets picker_at to the picker's frame corner
    picker_at=none
    click 465 21
    local picker
    picker=$(wait_window 'Color Picker') || { fail "the picker did not open"; return; }
    picker_at=$(frame_corner "$picker")
    xdotool mousemove --window "$picker" 43 84 click 1  # Cancel
    wait_gone 'Color Picker' || fail "the picker did not close"
    main=$(wait_window 'Pigmenta 1\.3') || fail "the main window did not come back"
    xdotool windowactivate --sync "$main" 2>/dev/null
}

# 1. Saved places come back exactly, run after run.
printf '[position]\nmain_left=100\nmain_top=80\npicker_left=300\npicker_top=200\n' >"$folder/workspace.ini"
for run in 1 2 3; do
    start_app
    got=$(frame_corner "$main")
    [ "$got" = "100,80" ] || fail "run $run: main window frame at $got, not 100,80"
    open_and_cancel_picker
    [ "$picker_at" = "300,200" ] || fail "run $run: picker frame at $picker_at, not 300,200"
    save_workspace
    got="$(saved main_left),$(saved main_top) $(saved picker_left),$(saved picker_top)"
    [ "$got" = "100,80 300,200" ] || fail "run $run: saved $got, not 100,80 300,200"
    stop_app
done
echo "round trips done"

# 2. A missing workspace.ini and clamped negatives open at the corner, not
# where the window manager would put a window of its own choice.
for case in missing negative; do
    if [ "$case" = missing ]; then
        rm -f "$folder/workspace.ini"
    else
        printf '[position]\nmain_left=-40\nmain_top=-25\n' >"$folder/workspace.ini"
    fi
    start_app
    got=$(frame_corner "$main")
    [ "$got" = "0,0" ] || fail "$case workspace: main window frame at $got, not 0,0"
    open_and_cancel_picker
    [ "$picker_at" = "0,0" ] || fail "$case workspace: picker frame at $picker_at, not 0,0"
    stop_app
done
echo "corner cases done"

# 3. A picker place off the screen is brought onto it.
printf '[position]\nmain_left=10\nmain_top=10\npicker_left=4000\npicker_top=3000\n' >"$folder/workspace.ini"
start_app
open_and_cancel_picker
got=$picker_at
IFS=, read -r px py <<<"$got"
# Its corner lies where the whole picker fits on the 1024 x 768 screen.
if [ "$got" = none ] || [ "$px" -lt 0 ] || [ "$py" -lt 0 ] || [ "$px" -gt $((1024 - 168)) ] ||
    [ "$py" -gt $((768 - 104)) ]; then
    fail "picker saved off the screen maps at $got"
fi
stop_app

[ "$failures" -eq 0 ] || { echo "--- program output"; cat "$folder/out.log"; }
echo "$failures failures"
exit $((failures > 0))
