#!/usr/bin/env bash
# Picking on real Wayland compositors, each on a private session bus of its own
# and with Pigmenta on Qt's Wayland platform:
#   sway     sway's headless output with a background of known colour, the real
#            xdg-desktop-portal with xdg-desktop-portal-wlr (its colour pick
#            needs slurp, which is not there: it answers 2) and -gtk (for
#            Access), pipewire. Pigmenta falls back to one screenshot, shown
#            full-screen and picked with a click: the colour printed and copied
#            is the background's, and the screenshot file is gone.
#   standin  the real xdg-desktop-portal front end with a stand-in back end of
#            ours (portal_standin.py): PickColor answered 0 gives the colour,
#            1 cancels, 2 falls back to a screenshot, picked or cancelled.
#   weston   weston headless, no portal on the bus at all: the picker says so.
# sway refuses to run as root: as root the session runs as `nobody`.
# Usage: wayland_pick.sh sway|standin|weston BIN_DIR VIRTUAL_POINTER
set -uo pipefail
mode=$1
stage=${4:-outer}

source "$(dirname "$0")/session.sh"

if [ "$stage" = outer ]; then
  bin_dir=$2
  pointer=$3
  tools=(dbus-daemon /usr/libexec/xdg-desktop-portal)
  case $mode in
    sway) tools+=(sway swaybg swaymsg /usr/bin/python3 grim wl-copy wl-paste pipewire /usr/libexec/xdg-desktop-portal-wlr
                  /usr/libexec/xdg-desktop-portal-gtk) ;;
    standin) tools+=(sway swaybg swaymsg /usr/bin/python3) ;;
    weston) tools=(dbus-daemon weston) ;;
  esac
  for t in "${tools[@]}"; do command -v "$t" >/dev/null || skip "$t is not installed"; done
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform (qt6-wayland) is not installed"
  if [ "$mode" = standin ]; then
    /usr/bin/python3 -c "import dbus, gi" 2>/dev/null || skip "python3-dbus or python3-gi is not installed"
  fi
  [ "$mode" = weston ] || [ -x "$pointer" ] || skip "the virtual pointer client was not built (no wayland-scanner)"
  if [ "$mode" = sway ] && [ -e /tmp/out.png ]; then
    echo "FAIL: /tmp/out.png, where xdg-desktop-portal-wlr writes its screenshots, is in the way"
    exit 1
  fi

  run_session "$0" "$mode" "$bin_dir" "$pointer" 55
fi

# ---- the session: a private bus and a compositor, as an unprivileged user ----
work=$2
start_session
width=1024
height=768

if [ "$mode" = weston ]; then
  weston --backend=headless-backend.so --width=$width --height=$height --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  pids+=($!)
  wait_for 100 wayland_socket >/dev/null || die "weston did not start"
  export WAYLAND_DISPLAY=$(wayland_socket) QT_QPA_PLATFORM=wayland
  has_owner org.freedesktop.portal.Desktop && die "a portal answers on the private bus"

  # pmx pick: status 1 and why.
  "$prog/pmx" pick >"$work/pmx.out" 2>"$work/pmx.err"
  status=$?
  if [ "$status" = 1 ] && grep -q "no desktop portal" "$work/pmx.err" && [ ! -s "$work/pmx.out" ]; then
    pass "pmx pick without a portal: $(tail -n1 "$work/pmx.err")"
  else
    fail "pmx pick without a portal: status $status, '$(cat "$work/pmx.out" "$work/pmx.err")'"
  fi

  # The picker says it in the user's language and stays open to say it.
  printf '[languages]\nactive=2\n' >"$prog/settings.ini"   # Deutsch
  "$prog/pigmenta" --pick --no-copy >"$work/out" 2>"$work/pigmenta.log" &
  app=$!
  pids+=($app)
  german="Kein Desktop-Portal kann hier eine Farbe liefern."
  if wait_for 150 grep -qF "$german" "$work/pigmenta.log"; then
    sleep 0.3
    if kill -0 "$app" 2>/dev/null; then
      pass "the picker on weston says: $german"
    else
      fail "the picker did not stay open to show its notice"
    fi
  else
    fail "no translated 'no portal' notice: '$(cat "$work/pigmenta.log")'"
  fi
  [ "$failures" = 0 ] || die "$failures check(s) failed"
  exit 0
fi

# ---- sway, for both portal runs ----
background='#3366CC'
cat >"$work/sway.conf" <<CONF
output * resolution ${width}x$height bg $background solid_color
default_border none
xwayland disable
CONF
export XDG_CURRENT_DESKTOP=sway
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
pids+=($!)
wait_for 100 wayland_socket >/dev/null || die "sway did not start"
export WAYLAND_DISPLAY=$(wayland_socket) QT_QPA_PLATFORM=wayland
wait_for 50 eval 'compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null' || die "sway has no IPC socket"
SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n1)
export SWAYSOCK
wait_for 50 eval 'swaymsg -t get_outputs >/dev/null 2>&1' || die "sway does not answer"

pointer() { "$work/virtual_pointer" "$width" "$height" "$@" || die "the virtual pointer failed"; }
fullscreen() {  # some program's window covers the output
  swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def full(n):
    return bool(n.get("pid")) and n.get("fullscreen_mode") == 1 or \
        any(full(c) for c in n.get("nodes", []) + n.get("floating_nodes", []))
sys.exit(0 if full(json.load(sys.stdin)) else 1)'
}
# Waits for the still picture of the screenshot road to cover the screen.
wait_still() {
  local app=$1
  wait_for 150 eval "fullscreen || ! kill -0 $app 2>/dev/null"
  fullscreen
}

if [ "$mode" = sway ]; then
  # xdg-desktop-portal-wlr ends at once without pipewire; the front end offers
  # Screenshot only where some back end gives Access (-gtk).
  pipewire >"$work/pipewire.log" 2>&1 &
  pids+=($!)
  wait_for 50 eval 'compgen -G "$XDG_RUNTIME_DIR/pipewire-0" >/dev/null' || die "pipewire did not start"
  /usr/libexec/xdg-desktop-portal-wlr >"$work/xdpw.log" 2>&1 &
  pids+=($!)
  GDK_BACKEND=wayland /usr/libexec/xdg-desktop-portal-gtk >"$work/xdpg.log" 2>&1 &
  pids+=($!)
  wait_for 100 has_owner org.freedesktop.impl.portal.desktop.wlr || die "xdg-desktop-portal-wlr is not on the bus"
  wait_for 100 has_owner org.freedesktop.impl.portal.desktop.gtk || die "xdg-desktop-portal-gtk is not on the bus"
  # Newer front ends choose back ends by portals.conf, 1.16 by UseIn.
  mkdir -p "$XDG_CONFIG_HOME/xdg-desktop-portal"
  printf '[preferred]\ndefault=gtk\norg.freedesktop.impl.portal.Screenshot=wlr\n' \
    >"$XDG_CONFIG_HOME/xdg-desktop-portal/sway-portals.conf"
  /usr/libexec/xdg-desktop-portal --verbose >"$work/xdp.log" 2>&1 &
  pids+=($!)
  wait_for 100 has_owner org.freedesktop.portal.Desktop || die "the portal's bus name has no owner"

  # The cursor is drawn into screenshots: park it in a corner, far from the
  # point read and from the picker window in the middle.
  pointer move $((width - 4)) $((height - 4))
  printf '[picker]\ncopy=5\n' >"$prog/settings.ini"   # copied as HTML / CSS
  "$prog/pigmenta" --pick >"$work/out" 2>"$work/pigmenta.log" &
  app=$!
  pids+=($app)
  wait_still "$app" || die "no full-screen still picture from the portal's screenshot"
  pointer move 40 40 sleep 200 click
  wait_for 100 test -s "$work/out"
  got=$(cat "$work/out")
  if [ "$got" = "$background" ]; then
    pass "sway: picked $got from the portal's screenshot"
  else
    fail "sway: picked '$got', the background is $background"
  fi
  # The Wayland clipboard lives in the program that set it: the picker stays
  # until another program takes the clipboard over.
  pasted=$(timeout 5 wl-paste --no-newline 2>&1)
  [ "$pasted" = "$background" ] || fail "the clipboard holds '$pasted', not $background"
  kill -0 "$app" 2>/dev/null || fail "the picker ended while it held the clipboard"
  wl-copy --foreground other >/dev/null 2>&1 &
  pids+=($!)
  wait_exit "$app"
  status=$?
  if [ "$status" = 0 ] && [ "$pasted" = "$background" ]; then
    pass "copied $pasted, held until another program took the clipboard"
  else
    fail "after the clipboard was taken over: status $status"
  fi
  [ -e /tmp/out.png ] && fail "the portal's screenshot /tmp/out.png was left behind"
  [ "$failures" = 0 ] || die "$failures check(s) failed"
  exit 0
fi

# ---- standin: the real front end, our back end ----
mkdir -p "$work/portals" "$XDG_CONFIG_HOME/xdg-desktop-portal"
cat >"$work/portals/pigmentatest.portal" <<'PORTAL'
[portal]
DBusName=org.freedesktop.impl.portal.desktop.pigmentatest
Interfaces=org.freedesktop.impl.portal.Screenshot;org.freedesktop.impl.portal.Access;
UseIn=sway
PORTAL
printf '[preferred]\ndefault=pigmentatest\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/sway-portals.conf"
plan="$work/plan"
: >"$plan"
/usr/bin/python3 "$work/portal_standin.py" "$plan" "$work/shots" >"$work/standin.log" 2>&1 &
pids+=($!)
wait_for 100 has_owner org.freedesktop.impl.portal.desktop.pigmentatest || die "the stand-in is not on the bus"
XDG_DESKTOP_PORTAL_DIR="$work/portals" XDG_DATA_DIRS="$work:/usr/share" \
  /usr/libexec/xdg-desktop-portal --verbose >"$work/xdp.log" 2>&1 &
pids+=($!)
wait_for 100 has_owner org.freedesktop.portal.Desktop || die "the portal's bus name has no owner"
pointer move $((width - 4)) $((height - 4))

# 0: the portal's colour, printed as convert prints it.
echo "0 0.8 0.2 0.6" >"$plan"
"$prog/pmx" pick >"$work/pmx.out" 2>"$work/pmx.err"
status=$?
if [ "$status" = 0 ] && grep -qx "RGB \[hex\]: CC 33 99" "$work/pmx.out"; then
  pass "response 0: pmx pick printed the portal's colour"
else
  fail "response 0: status $status, '$(cat "$work/pmx.out" "$work/pmx.err")'"
fi

# 1: cancelled.
echo "1" >"$plan"
"$prog/pmx" pick >"$work/pmx.out" 2>"$work/pmx.err"
status=$?
if [ "$status" = 1 ] && grep -qx "pmx: picking cancelled" "$work/pmx.err" && [ ! -s "$work/pmx.out" ]; then
  pass "response 1: pmx pick says the picking was cancelled"
else
  fail "response 1: status $status, '$(cat "$work/pmx.out" "$work/pmx.err")'"
fi

# 2: one screenshot instead, picked from full-screen with a click, and its
# file removed.
printf '2\nshot 0.125 0.5 0.25\n' >"$plan"
"$prog/pigmenta" --pick --no-copy >"$work/out" 2>"$work/pigmenta.log" &
app=$!
pids+=($app)
if wait_still "$app"; then
  pointer move 300 200 sleep 200 click
  wait_exit "$app"
  status=$?
  got=$(cat "$work/out")
  if [ "$status" = 0 ] && [ "$got" = "#208040" ]; then
    pass "response 2: picked $got from the screenshot"
  else
    fail "response 2: status $status, picked '$got', the screenshot is #208040"
  fi
else
  fail "response 2: no full-screen still picture"
fi
grep -q "Screenshot interactive=False" "$work/standin.log" || fail "no non-interactive Screenshot was asked for"
[ -z "$(ls -A "$work/shots")" ] || fail "the screenshot file was left: $(ls "$work/shots")"

# 2 again, then a right click on the still picture: cancelled, and the file
# is removed all the same.
printf '2\nshot 0.125 0.5 0.25\n' >"$plan"
"$prog/pmx" pick >"$work/pmx.out" 2>"$work/pmx.err" &
app=$!
pids+=($app)
if wait_still "$app"; then
  pointer move 300 200 sleep 200 rclick
  wait_exit "$app"
  status=$?
  if [ "$status" = 1 ] && grep -qx "pmx: picking cancelled" "$work/pmx.err"; then
    pass "a right click on the screenshot cancels"
  else
    fail "right click on the screenshot: status $status, '$(cat "$work/pmx.out" "$work/pmx.err")'"
  fi
else
  fail "response 2 for pmx: no full-screen still picture"
fi
[ -z "$(ls -A "$work/shots")" ] || fail "the cancelled screenshot's file was left: $(ls "$work/shots")"
[ "$(grep -c '^PickColor' "$work/standin.log")" = 4 ] || fail "the stand-in was not asked for 4 colour picks"
[ "$failures" = 0 ] || die "$failures check(s) failed"
exit 0
