# Shared by the Wayland pick tests: an unprivileged run with a time limit in
# a throw-away folder, then inside it private buses, waits and verdicts.
# Sourced; the sourcing script is run twice: as `SCRIPT MODE BIN_DIR POINTER`
# (the outer stage, which calls run_session) and, by run_session, as
# `SCRIPT MODE WORK "" session` (the session stage, which calls start_session).

skip() { echo "$1: skipped"; exit 77; }

# run_session SCRIPT MODE BIN_DIR POINTER SECONDS [FILE...]: copies the
# program, the scripts beside SCRIPT, the pointer client and the FILEs into a
# new folder, and runs
# SCRIPT's session stage there as an unprivileged user (`nobody` when run as
# root), stopped after SECONDS; whatever it left running is ended with it.
# Exits with the session's status.
run_session() {
  local script=$1 mode=$2 bin_dir=$3 pointer=$4 limit=$5 here
  shift 5
  here=$(cd "$(dirname "$script")" && pwd)
  work=$(mktemp -d)
  chmod 755 "$work"
  trap 'rm -rf "$work"' EXIT
  # Everything the unprivileged session runs is copied: the build and source
  # folders may be closed to it. Settings and picks start empty.
  mkdir -p "$work/program" "$work/home" "$work/shots"
  cp -r "$bin_dir"/. "$work/program"/
  rm -f "$work/program"/settings.ini "$work/program"/workspace.ini "$work/program"/picks.txt
  cp "$here"/*.sh "$here"/*.py "$work"/
  [ -x "$pointer" ] && cp "$pointer" "$work/virtual_pointer"
  [ $# = 0 ] || cp "$@" "$work"/
  local sanitizers=() v
  for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [ -n "${!v:-}" ] && sanitizers+=("$v=${!v}")
  done
  # Qt's Wayland clipboard keeps what it was given until the end, and what
  # is left depends on when another program takes the clipboard over: no
  # leak check here (the offscreen and X11 runs check the program's own).
  [ -n "${ASAN_OPTIONS:-}" ] && sanitizers+=("ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0")
  if [[ "${LSAN_OPTIONS:-}" == *suppressions=* ]]; then
    local supp=${LSAN_OPTIONS#*suppressions=}
    supp=${supp%%:*}
    cp "$supp" "$work/lsan.supp" 2>/dev/null &&
      sanitizers+=("LSAN_OPTIONS=${LSAN_OPTIONS/$supp/$work/lsan.supp}")
  fi
  local runner=()
  if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null || skip "setpriv is not installed"
    chown -R nobody:nogroup "$work"
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # timeout runs the session in a process group of its own: on time-out the
  # whole group is signalled, and after the session the group is ended, so
  # nothing it started outlives the test.
  timeout -k 5 "$limit" "${runner[@]}" env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 "${sanitizers[@]}" \
    bash "$work/$(basename "$script")" "$mode" "$work" "" session &
  local group=$! status
  wait "$group"
  status=$?
  kill -KILL -- "-$group" 2>/dev/null
  [ "$status" = 124 ] && echo "FAIL: the session took more than $limit s"
  exit "$status"
}

# ---- the session stage ----
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
die() {
  echo "FAIL: $*"
  for f in "$work"/*.log; do echo "--- $f"; tail -n 20 "$f"; done
  exit 1
}
wait_for() {  # TENTHS COMMAND...: true once COMMAND succeeds
  local n=$1
  shift
  for _ in $(seq "$n"); do "$@" && return 0; sleep 0.1; done
  return 1
}
wait_exit() {  # PID -> its status, within 10 s (124 when it did not end)
  wait_for 100 eval "! kill -0 $1 2>/dev/null" || return 124
  wait "$1"
}
has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q "boolean true"
}
now_ms() { date +%s%3N; }

# start_bus NAME: a bus of our own at $work/NAME that starts nothing on
# demand (only what is started here answers on it), open to monitors. Its
# policy takes in $work/NAME-extra.conf, read again on ReloadConfig.
start_bus() {
  local name=$1
  cat >"$work/$name.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/$name</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
  <include ignore_missing="yes">$work/$name-extra.conf</include>
</busconfig>
CONF
  dbus-daemon --config-file="$work/$name.conf" --nofork >"$work/$name.log" 2>&1 &
  pids+=($!)
  wait_for 50 test -S "$work/$name" || die "the $name bus did not start"
}

# start_session: the runtime folder and the private session bus.
start_session() {
  prog="$work/program"
  export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" XDG_SESSION_TYPE=wayland
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  trap cleanup EXIT
  trap 'exit 124' TERM
  start_bus bus
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
}

wayland_socket() {
  local s
  for s in "$XDG_RUNTIME_DIR"/wayland-*; do
    case $s in *.lock) ;; *) [ -S "$s" ] && { basename "$s"; return 0; } ;; esac
  done
  return 1
}
