#!/usr/bin/env bash
# The real program under a private X server, a private session bus and its
# own accessibility bus: a screen reader's view of the window (AT-SPI, read
# with pyatspi) names every control a user can reach.
# usage: accessible_tree.sh <path of the pigmenta binary>
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"

launcher=/usr/libexec/at-spi-bus-launcher
# Debian's own Python holds pyatspi, whatever python3 comes first on PATH.
python=/usr/bin/python3
for tool in Xvfb xdotool xwininfo dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
[ -x "$launcher" ] || { echo "missing at-spi-bus-launcher"; exit 77; }
[ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi"; exit 77; }

folder=$(make_program_folder "$1")
cleanup() {
    stop_x
    rm -rf "$folder"
}
trap cleanup EXIT
start_x || exit 1

# Inside the private session bus: the accessibility bus, the program with
# its bridge switched on, then the reader.
export FOLDER=$folder HERE=$here LAUNCHER=$launcher PYTHON=$python
dbus-run-session -- bash -c '
    "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    export HOME=$FOLDER XDG_CONFIG_HOME=$FOLDER/config XDG_DATA_HOME=$FOLDER/data
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$FOLDER/pigmenta" >"$FOLDER/out.log" 2>&1 &
    app=$!
    if ! timeout 20 xdotool search --sync --onlyvisible --name "^Pigmenta" >/dev/null; then
        echo "the main window did not map"; cat "$FOLDER/out.log"; kill $app $launcher; exit 1
    fi
    timeout 60 "$PYTHON" "$HERE/accessible_tree.py" pigmenta
    rc=$?
    kill $app $launcher 2>/dev/null
    wait $app 2>/dev/null
    exit $rc
'
