#!/usr/bin/env bash
# Builds the Debian package with cpack, checks it with lintian, extracts it
# and runs pmx and the window from it as an unprivileged user: the program
# folder is read-only to that user, so a colour added and the workspace saved
# land in the user's own folders.
# usage: package_test.sh <build folder>
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/x_session.sh"
build=$(cd "$1" && pwd)
for tool in cpack dpkg-deb lintian setpriv Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 77; }
done
[ "$(id -u)" = 0 ] || { echo "needs root to run as another user"; exit 77; }

work=$(mktemp -d)
chmod 755 "$work"
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT
fail=0
check() { if eval "$1"; then echo "ok: $2"; else echo "FAIL: $2"; fail=1; fi; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/pigmenta_*_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package"; cat "$work/cpack.log"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
check 'dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6"' "depends on the Qt libraries it links ($(dpkg-deb -f "$deb" Depends))"
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1
cat "$work/lintian.log"
check '! grep -q "^E:" "$work/lintian.log"' "lintian reports no error"

root="$work/root"
dpkg-deb -x "$deb" "$root"
prog=$(dirname "$(find "$root/usr/lib" -name pigmenta -type f | head -n 1)")
check '[ -x "$root/usr/bin/pmx" ] && [ -f "$prog/languages.ini" ] && [ -d "$prog/langs" ]' "programs and runtime files under /usr"
check '[ -f "$root/usr/share/applications/com.marlowen.Pigmenta.desktop" ] && [ -f "$root/usr/share/metainfo/com.marlowen.Pigmenta.metainfo.xml" ]' "desktop entry and AppStream file"

home="$work/home"
mkdir -p "$home"
chown 65534:65534 "$home"
as_user() {
    setpriv --reuid=65534 --regid=65534 --clear-groups env -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        -u DBUS_SESSION_BUS_ADDRESS HOME="$home" "$@"
}
# The link in /usr/bin points to /usr/lib/...; run the extracted program directly.
pmx="$prog/pmx"
check '! as_user test -w "$prog" && ! as_user test -w "$prog/database"' "the program folder is read-only to the user"
check '[ "$(as_user "$pmx" where)" = "$(printf "program: %s\nconfig: %s\ndata: %s" "$prog" "$home/.config/pigmenta" "$home/.local/share/pigmenta")" ]' "pmx where names the user's folders"
check 'as_user "$pmx" templates list >"$work/list" && [ ! -s "$work/list" ]' "a new user's templates list is empty and exits 0"
check 'as_user "$pmx" colors add Sky "Page header" rgb 135 206 235' "pmx adds a colour"
check 'grep -q "^0|Sky|Page header|135|206|235" "$home/.local/share/pigmenta/database/colors.pmr"' "the colour lands in the user's data folder"
# Root may write the program folder, yet its files go to its own home too.
check '[ ! -e "$prog/portable" ]' "the package has no portable marker"
check 'HOME="$work/roothome" XDG_CONFIG_HOME= XDG_DATA_HOME= "$pmx" colors add Root "" rgb 1 2 3 && grep -q "|Root|" "$work/roothome/.local/share/pigmenta/database/colors.pmr"' \
    "root's colour lands in root's home"
check '[ ! -e "$prog/database/colors.pmr" ] || [ ! -s "$prog/database/colors.pmr" ]' "the program folder is untouched"
check '[ ! -e "$prog/indexes.ini" ] && [ ! -e "$prog/database/.store.lock" ]' "no counters or lock files beside the program"

# The window: saving the workspace on exit, as the settings ask.
printf '[workspace]\nauto=1\nconfirm=0\n[languages]\nactive=1\n' >"$home/.config/pigmenta/settings.ini"
chown 65534:65534 "$home/.config/pigmenta/settings.ini"
start_x || exit 1
as_user env DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$prog/pigmenta" >"$work/window.log" 2>&1 &
app=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Pigmenta' | head -n 1)
[ -n "$wid" ] || { echo "the window did not map"; cat "$work/window.log"; exit 1; }
sleep 0.5
xdotool mousemove --window "$wid" 21 107 click 1   # the Exit button
notice=$(timeout 10 xdotool search --sync --onlyvisible --name '^Saving$' | head -n 1)
check '[ -n "$notice" ]' "the save notice shows"
[ -n "$notice" ] && { xdotool windowfocus --sync "$notice" 2>/dev/null; xdotool key --clearmodifiers Return; }
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
check '! kill -0 "$app" 2>/dev/null' "the window closes"
app=
check 'grep -q "^main_left=" "$home/.config/pigmenta/workspace.ini"' "the workspace lands in the user's config folder"
check '[ ! -e "$prog/workspace.ini" ]' "nothing is written beside the program"
[ $fail = 0 ] || cat "$work/window.log"
exit $fail
