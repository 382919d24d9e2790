#!/usr/bin/env bash
# The real program under a private X server and a private session bus: a
# second start hands over to the running window and ends; without a session
# bus a start simply runs. The window's WM_CLASS class is the desktop entry's
# StartupWMClass.
# usage: single_instance.sh <pigmenta binary> <desktop entry template>
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

for tool in Xvfb xdotool xwininfo xprop dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done

folder=$(make_program_folder "$1")
pids=()
bus=
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null && wait "$p" 2>/dev/null; done
    [ -n "$bus" ] && kill "$bus" 2>/dev/null
    stop_x
    rm -rf "$folder"
}
trap cleanup EXIT
fail=0
check() { if eval "$1"; then echo "ok: $2"; else echo "FAIL: $2"; fail=1; fi; }
windows() { xdotool search --onlyvisible --name '^Pigmenta' 2>/dev/null | wc -l; }

start_x || exit 1
read -r address bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
export DBUS_SESSION_BUS_ADDRESS=$address

"$folder/pigmenta" >"$folder/first.log" 2>&1 &
pids+=($!)
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmenta' | head -n 1)
[ -n "$wid" ] || { echo "the first window did not map"; cat "$folder/first.log"; exit 1; }

timeout 20 "$folder/pigmenta" >"$folder/second.log" 2>&1
rc=$?
check '[ "$rc" = 0 ]' "a second start ends at once with status 0 (got $rc)"
check '[ "$(windows)" = 1 ] && kill -0 "${pids[0]}"' "the first window stays the only one"

class=$(xprop -id "$wid" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$2")
check '[ -n "$class" ] && [ "$class" = "$wanted" ]' "WM_CLASS class '$class' is the entry's StartupWMClass '$wanted'"

DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus "$folder/pigmenta" >"$folder/nobus.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ "$(windows)" = 2 ] && break; sleep 0.1; done
check '[ "$(windows)" = 2 ]' "without a session bus a start runs its own window"
exit $fail
