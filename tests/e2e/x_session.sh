# Shared by the end-to-end test and the start-up benchmark: a private X
# server on a free display and a throw-away program folder.
# Needs: Xvfb, xdotool, xwininfo (and openbox for start_openbox).

# start_x [WxHxD]: starts Xvfb (default 1024x768x24) on a display it picks
# itself, as an X11 session; sets DISPLAY and XVFB_PID. -noreset: the server
# stays as it is when its last client leaves.
start_x() {
    local fifo size=${1:-1024x768x24}
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 "$size" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local display
    if ! read -r -t 10 display <"$fifo"; then
        rm -f "$fifo"
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$display"
    # No Wayland hints may send the program to the portal.
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE
    export QT_QPA_PLATFORM=xcb
    # Wait until the server answers before a client needs it.
    local i
    for i in $(seq 1 100); do
        xwininfo -root >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

# start_openbox: starts openbox on $DISPLAY and returns once it has finished
# starting, not merely once it owns the screen: a window that asks to be
# shown in between may never be shown (openbox takes the request and drops
# it). Sets OPENBOX_PID.
start_openbox() {
    local ready
    ready=$(mktemp -u)
    openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
    OPENBOX_PID=$!
    for _ in $(seq 100); do
        [ -e "$ready" ] && { rm -f "$ready"; return 0; }
        sleep 0.1
    done
    echo "openbox did not finish starting" >&2
    return 1
}

stop_x() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
}

# make_program_folder <binary>: copies the program and its runtime files into
# a new temporary folder (paths come from the executable's folder) and prints it.
make_program_folder() {
    local bin=$1 src dir f
    src=$(dirname "$bin")
    dir=$(mktemp -d)
    cp "$bin" "$dir/"
    for f in langs help languages.ini database portable; do
        [ -e "$src/$f" ] && cp -r "$src/$f" "$dir/"
    done
    echo "$dir"
}

# Checks and waits shared by the scripts: fail counts, pass only reports.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

wait_window() {  # NAME -> the id of a visible window of that exact title, within 10 s
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
wait_exit() {  # PID of a child -> its status, within 10 s (124 when it did not end)
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
        sleep 0.1
    done
    return 124
}
wait_gone() {  # NAME: true once no visible window has that title, within 10 s
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
