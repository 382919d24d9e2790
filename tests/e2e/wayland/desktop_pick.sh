#!/usr/bin/env bash
# Picking on the desktops whose compositor picks the colour itself, each on
# private buses as an unprivileged user, with Pigmenta on Qt's Wayland
# platform and the real xdg-desktop-portal:
#   gnome  gnome-shell headless with xdg-desktop-portal-gnome; the colour pick
#          goes to the shell. Then, with the shell's colour pick refused on
#          the bus, the screenshot road: allowed through the permission store
#          it is picked from full-screen, denied the picker says what to allow.
#   kde    kwin_wayland virtual with xdg-desktop-portal-kde; the colour pick
#          goes to KWin.
# On both, a full-screen window of two colours: pmx pick and pigmenta --pick
# at whole pixels on each side of its border, and where the picker window
# stood, give the exact colours; Escape cancels; on the colour pick road the
# portal's Screenshot is never called (a monitor on the bus watches).
# Usage: desktop_pick.sh gnome|kde BIN_DIR VIRTUAL_POINTER SOLID_WINDOW
set -uo pipefail
mode=$1
stage=outer
[ "${4:-}" = session ] && stage=session

source "$(dirname "$0")/session.sh"

if [ "$stage" = outer ]; then
  bin_dir=$2
  pointer=$3
  solid=$4
  tools=(dbus-daemon dbus-monitor dbus-send nice wl-copy wl-paste /usr/libexec/xdg-desktop-portal)
  case $mode in
    gnome) tools+=(gnome-shell /usr/libexec/xdg-desktop-portal-gnome /usr/libexec/xdg-permission-store /usr/bin/python3) ;;
    kde) tools+=(kwin_wayland "$(ls /usr/lib/*/libexec/xdg-desktop-portal-kde 2>/dev/null | head -n1)") ;;
  esac
  for t in "${tools[@]}"; do command -v "$t" >/dev/null || skip "$t is not installed"; done
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform (qt6-wayland) is not installed"
  [ -x "$solid" ] || skip "the two-colour window was not built"
  extra=("$solid")
  if [ "$mode" = gnome ]; then
    /usr/bin/python3 -c "import dbus" 2>/dev/null || skip "python3-dbus is not installed"
  else
    # The KDE portal ends at once without Qt 5's Wayland platform.
    ls /usr/lib/*/qt5/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
      skip "Qt 5's Wayland platform (qtwayland5) is not installed"
    [ -x "$pointer" ] && grep -q org_kde_kwin_fake_input "$pointer" ||
      skip "the virtual pointer client was built without KWin's fake input (plasma-wayland-protocols)"
    # A copy: the installed binary carries a file capability that a
    # container's bounding set may lack, and then it cannot start at all.
    extra+=("$(command -v kwin_wayland)")
  fi
  run_session "$0" "$mode" "$bin_dir" "$pointer" 60 "${extra[@]}"
fi

# ---- the session: private buses and a desktop, as an unprivileged user ----
work=$2
start_session
width=1024
height=768
display=pigmenta-0
left='#C83214'
right='#1E8C5A'

# Every call of the portal's and the compositors' pick and screenshot methods.
dbus-monitor --session "type='method_call',interface='org.freedesktop.portal.Screenshot'" \
  "type='method_call',interface='org.gnome.Shell.Screenshot'" \
  "type='method_call',interface='org.kde.kwin.ColorPicker'" >"$work/monitor.txt" 2>&1 &
pids+=($!)
calls() { grep -c "interface=$1; member=$2\$" "$work/monitor.txt"; }
started=$(now_ms)

if [ "$mode" = gnome ]; then
  # gnome-shell dies without a system bus where systemd's seats are seen.
  start_bus system
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/system" XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
  # No dconf service: settings from a key file. No hot corner (the pointer
  # starts every move from the top-left corner), a plain background.
  mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
  cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<'KEYS'
[org/gnome/desktop/interface]
enable-hot-corners=false

[org/gnome/desktop/background]
picture-uri=''
picture-uri-dark=''
picture-options='none'
color-shading-type='solid'
primary-color='#2a5db0'
KEYS
  nice -n 10 gnome-shell --headless --wayland --no-x11 --virtual-monitor ${width}x$height \
    --wayland-display=$display >"$work/gnome-shell.log" 2>&1 &
  pids+=($!)
  wait_for 400 has_owner org.gnome.Shell.Screenshot || die "gnome-shell did not start"
  wait_for 100 has_owner org.gnome.Mutter.RemoteDesktop || die "gnome-shell offers no remote desktop"
  # It opens the overview at start, once it is done starting.
  overview() {
    dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell org.freedesktop.DBus.Properties.Get \
      string:org.gnome.Shell string:OverviewActive 2>/dev/null | grep -q "boolean true"
  }
  close_overview() {
    dbus-send --session --print-reply --dest=org.gnome.Shell /org/gnome/Shell org.freedesktop.DBus.Properties.Set \
      string:org.gnome.Shell string:OverviewActive variant:boolean:false >/dev/null
    ! overview
  }
  wait_for 100 overview || die "gnome-shell did not finish starting"
  wait_for 100 close_overview || die "the overview stays open"
  export WAYLAND_DISPLAY=$display
  /usr/libexec/xdg-permission-store >"$work/permission-store.log" 2>&1 &
  pids+=($!)
  nice -n 10 /usr/libexec/xdg-desktop-portal-gnome >"$work/xdp-gnome.log" 2>&1 &
  pids+=($!)
  wait_for 100 has_owner org.freedesktop.impl.portal.PermissionStore || die "the permission store is not on the bus"
  wait_for 100 has_owner org.freedesktop.impl.portal.desktop.gnome || die "xdg-desktop-portal-gnome is not on the bus"
  picks() { calls org.gnome.Shell.Screenshot PickColor; }
  press() { /usr/bin/python3 "$work/mutter_input.py" "$@" || die "mutter's remote desktop failed"; }
  # The headless seat has a keyboard only while a remote desktop session
  # runs, and without one no window has the focus (nor the clipboard).
  /usr/bin/python3 "$work/mutter_input.py" key shift sleep 60000 >"$work/keyboard.log" 2>&1 &
  pids+=($!)
  escape() { press key escape; }
else
  export XDG_CURRENT_DESKTOP=KDE XDG_DATA_HOME="$work/home/.local/share"
  # KWin offers its fake input only to a program a desktop file names.
  mkdir -p "$XDG_DATA_HOME/applications"
  printf '[Desktop Entry]\nType=Application\nName=Virtual pointer\nExec=%s\nNoDisplay=true\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n' \
    "$work/virtual_pointer" >"$XDG_DATA_HOME/applications/pigmenta-virtual-pointer.desktop"
  nice -n 10 "$work/kwin_wayland" --virtual --width $width --height $height --socket $display \
    --no-lockscreen --no-global-shortcuts --no-kactivities >"$work/kwin.log" 2>&1 &
  pids+=($!)
  wait_for 300 has_owner org.kde.KWin || die "kwin_wayland did not start"
  wait_for 100 test -S "$XDG_RUNTIME_DIR/$display" || die "kwin_wayland has no Wayland socket"
  export WAYLAND_DISPLAY=$display
  QT_QPA_PLATFORM=wayland nice -n 10 "$(ls /usr/lib/*/libexec/xdg-desktop-portal-kde | head -n1)" \
    >"$work/xdp-kde.log" 2>&1 &
  pids+=($!)
  wait_for 150 has_owner org.freedesktop.impl.portal.desktop.kde || die "xdg-desktop-portal-kde is not on the bus"
  picks() { calls org.kde.kwin.ColorPicker pick; }
  press() { "$work/virtual_pointer" $width $height "$@" || die "KWin's fake input failed"; }
  escape() { press key 1; }  # KEY_ESC
fi
nice -n 10 /usr/libexec/xdg-desktop-portal --verbose >"$work/xdp.log" 2>&1 &
pids+=($!)
wait_for 100 has_owner org.freedesktop.portal.Desktop || die "the portal's bus name has no owner"
echo "note: $mode ready in $(($(now_ms) - started)) ms"

QT_QPA_PLATFORM=wayland "$work/solid_window" "$left" "$right" >"$work/solid.txt" 2>"$work/solid.log" &
pids+=($!)
wait_for 150 grep -q "painted ${width}x$height" "$work/solid.txt" ||
  die "no full-screen window of two colours: '$(cat "$work/solid.txt")'"
sleep 0.5
if [ "$mode" = gnome ] && overview; then die "the overview opened again"; fi
export QT_QPA_PLATFORM=wayland

# pick X Y COMMAND...: runs COMMAND, and clicks X,Y once the compositor picks
# (Escape when X is "escape"); sets status, armed (ms until the compositor
# was asked) and took (ms in all). With holds=1 the command is done once it
# has printed its colour (it stays to hold the clipboard): app is its pid.
holds=0
pick() {
  local x=$1 y=$2 n t
  armed=-
  shift 2
  n=$(($(picks) + 1))
  t=$(now_ms)
  "$@" >"$work/pick.out" 2>"$work/pick.err" &
  app=$!
  pids+=($app)
  if wait_for 150 eval '[ "$(picks)" -ge '"$n"' ]'; then
    armed=$(($(now_ms) - t))
    # The compositor takes the pointer a moment after the call; on a busy
    # machine the first click may come before: one that the window below
    # took changes nothing, so it is given again.
    sleep 0.5
    for _ in 1 2 3; do
      if [ "$x" = escape ]; then escape; else press move "$x" "$y" sleep 100 click; fi
      wait_for 30 eval "! kill -0 $app 2>/dev/null || { [ $holds = 1 ] && test -s \"$work/pick.out\"; }" && break
    done
  fi
  if [ "$holds" = 1 ]; then
    status=0
    test -s "$work/pick.out" || status=1
  else
    wait_exit "$app"
    status=$?
  fi
  took=$(($(now_ms) - t))
}
expect_pick() {  # X Y EXPECTED what COMMAND...
  local x=$1 y=$2 expected=$3 what=$4
  shift 4
  pick "$x" "$y" "$@"
  if [ "$status" = 0 ] && grep -qxF -- "$expected" "$work/pick.out"; then
    pass "$what at $x,$y: $expected (asked after $armed ms, $took ms in all)"
  else
    fail "$what at $x,$y: status $status, '$(cat "$work/pick.out" "$work/pick.err")', not $expected"
  fi
}
hex() { echo "RGB [hex]: ${1:1:2} ${1:3:2} ${1:5:2}"; }

half=$((width / 2))
expect_pick $((half - 1)) $((height / 2)) "$(hex "$left")" "pmx pick" "$prog/pmx" pick
expect_pick $half $((height / 2)) "$(hex "$right")" "pmx pick" "$prog/pmx" pick
# The picker window stands at the top left on GNOME and in the middle on
# KWin until the pick hides it.
if [ "$mode" = gnome ]; then at=(60 120); else at=($((half + 20)) $((height / 2 + 20))); fi
[ "$mode" = gnome ] && expected=$left || expected=$right
# It copies the colour as set (HTML / CSS), once its window has the focus
# back, and holds the clipboard until another program takes it over.
printf '[picker]\ncopy=5\n' >"$prog/settings.ini"
holds=1
expect_pick "${at[@]}" "$expected" "pigmenta --pick where its window stood" "$prog/pigmenta" --pick
holds=0
rm "$prog/settings.ini"
pasted=$(timeout 5 wl-paste --no-newline 2>&1)
[ "$pasted" = "$expected" ] && pass "copied $pasted" || fail "the clipboard holds '$pasted', not $expected"
wl-copy --foreground other >/dev/null 2>&1 &
pids+=($!)
wait_exit "$app" || fail "the picker did not end when another program took the clipboard over"

pick escape escape "$prog/pmx" pick
if [ "$status" = 1 ] && grep -qx "pmx: picking cancelled" "$work/pick.err" && [ ! -s "$work/pick.out" ]; then
  pass "Escape cancels: $(tail -n1 "$work/pick.err")"
else
  fail "Escape: status $status, '$(cat "$work/pick.out" "$work/pick.err")'"
fi
shots=$(calls org.freedesktop.portal.Screenshot Screenshot)
[ "$shots" = 0 ] || fail "the portal's Screenshot was called $shots times on the colour pick road"
[ "$(calls org.freedesktop.portal.Screenshot PickColor)" = 4 ] || fail "the portal was not asked for 4 colour picks"

if [ "$mode" = gnome ]; then
  # The shell's colour pick refused on the bus: the portal answers failed,
  # and the picker asks for one screenshot instead.
  cat >"$work/bus-extra.conf" <<'CONF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <policy context="default"><deny send_destination="org.gnome.Shell.Screenshot" send_interface="org.gnome.Shell.Screenshot"
    send_member="PickColor"/></policy>
</busconfig>
CONF
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ReloadConfig >/dev/null ||
    die "the bus did not reload its policy"
  permit() {
    dbus-send --session --print-reply --dest=org.freedesktop.impl.portal.PermissionStore \
      /org/freedesktop/impl/portal/PermissionStore org.freedesktop.impl.portal.PermissionStore.SetPermission \
      string:screenshot boolean:true string:screenshot string: array:string:"$1" >/dev/null ||
      die "the permission store did not take '$1'"
  }
  permit yes
  shell_shots=$(calls org.gnome.Shell.Screenshot Screenshot)
  t=$(now_ms)
  WAYLAND_DEBUG=client "$prog/pigmenta" --pick --no-copy >"$work/pick.out" 2>"$work/still.log" &
  app=$!
  pids+=($app)
  # The still picture is up once it asked to be full-screen and was shown so.
  if wait_for 150 grep -q "set_fullscreen" "$work/still.log"; then
    for _ in 1 2 3; do
      sleep 1
      press move $((half + 100)) 100 sleep 100 click
      wait_for 20 eval "! kill -0 $app 2>/dev/null" && break
    done
  fi
  wait_exit "$app"
  status=$?
  got=$(cat "$work/pick.out")
  if [ "$status" = 0 ] && [ "$got" = "$right" ]; then
    pass "the screenshot road, allowed: picked $got ($(($(now_ms) - t)) ms)"
  else
    fail "the screenshot road: status $status, picked '$got', not $right"
  fi
  [ "$(calls org.gnome.Shell.Screenshot Screenshot)" = $((shell_shots + 1)) ] || fail "the shell took no screenshot"
  left_behind=$(find "$work/home" "$XDG_RUNTIME_DIR" -name '*.png' 2>/dev/null)
  [ -z "$left_behind" ] || fail "the screenshot was left: $left_behind"

  # Denied: the picker says, in the user's language, what to allow.
  permit no
  printf '[languages]\nactive=2\n' >"$prog/settings.ini"  # Deutsch
  "$prog/pigmenta" --pick --no-copy --no-wait >"$work/pick.out" 2>"$work/pick.err"
  status=$?
  german="Bildschirmfotos erlauben, wenn gefragt, dann neu aufnehmen."
  if [ "$status" = 3 ] && grep -qF "pigmenta: $german" "$work/pick.err" && [ ! -s "$work/pick.out" ]; then
    pass "screenshots denied, the picker says: $german"
  else
    fail "screenshots denied: status $status, '$(cat "$work/pick.out" "$work/pick.err")'"
  fi
  rm -f "$prog/settings.ini"
fi
[ "$failures" = 0 ] || die "$failures check(s) failed"
exit 0
