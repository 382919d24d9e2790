#!/usr/bin/env bash
# Start-up against a peer, on one private X server, interleaved so that both
# see the same machine:
#   - Pigmenta and gcolor3: start to the main window mapped (the X MapNotify,
#     no polling) and resident memory one second after the start; a warm-up,
#     then ROUNDS rounds; the time of each start-up stage inside Pigmenta
#     (PIGMENTA_STARTUP_CLOCK);
#   - one `pmx convert rgb 1 2 3` process against /bin/true, start to exit.
# Medians and ratios come last. Goals: start <= 0.5x gcolor3's, RSS <= 0.8x
# gcolor3's, pmx <= 1.5x /bin/true.
# usage: benchmarks/startup/startup.sh [build folder] [rounds]
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
rounds=${2:-10}
clock=$build/benchmarks/start_clock
. "$root/scripts/lib/packages.sh"
ensure_packages gcolor3 xvfb x11-utils xdotool dbus
[ -x "$clock" ] || { echo "build $clock first: cmake --build $build --target start_clock"; exit 1; }
. "$root/tests/e2e/x_session.sh"

folder=$(make_program_folder "$build/bin/pigmenta")
cp "$build/bin/pmx" "$folder/"
home=$(mktemp -d)
bus_pid=
cleanup() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    stop_x
    rm -rf "$folder" "$home"
}
trap cleanup EXIT
# Both programs start as on a first run of a fresh account.
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
start_x || exit 1
# A session bus of its own, as a desktop has one: both programs talk to it at start.
{ read -r DBUS_SESSION_BUS_ADDRESS && read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS

median() { sort -n | awk '{a[NR]=$1} END {if (NR) print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

pig_ms=() pig_kb=() peer_ms=() peer_kb=() pmx_us=() true_us=()
stages=$(mktemp)
for round in $(seq 0 "$rounds"); do
    read -r pm pk < <(PIGMENTA_STARTUP_CLOCK=1 "$clock" map --title Pigmenta --log "$folder/clock.log" -- "$folder/pigmenta")
    read -r gm gk < <("$clock" map -- gcolor3)
    px=$("$clock" exec 100 -- "$folder/pmx" convert rgb 1 2 3)
    tx=$("$clock" exec 100 -- /bin/true)
    [ -n "${pm:-}" ] && [ -n "${gm:-}" ] || { echo "round $round: a window never mapped"; exit 1; }
    echo "round $round: pigmenta ${pm} ms ${pk} kB, gcolor3 ${gm} ms ${gk} kB, pmx ${px} us, /bin/true ${tx} us"
    # Round 0 warms the caches and is not counted.
    [ "$round" -eq 0 ] && continue
    pig_ms+=("$pm") pig_kb+=("$pk") peer_ms+=("$gm") peer_kb+=("$gk") pmx_us+=("$px") true_us+=("$tx")
    sed -n 's/^startup: \(.*[^ ]\) *+ *\([0-9.]*\) ms.*/\1\t\2/p' "$folder/clock.log" >>"$stages"
done

echo
echo "Pigmenta's start-up stages (median ms over ${rounds} rounds):"
awk -F'\t' '!($1 in seen) {seen[$1]; order[++n]=$1} END {for (i=1;i<=n;i++) print order[i]}' "$stages" |
    while IFS= read -r stage; do
        printf '  %-14s %7.2f\n' "$stage" "$(awk -F'\t' -v s="$stage" '$1==s {print $2}' "$stages" | median)"
    done
rm -f "$stages"

pm=$(printf '%s\n' "${pig_ms[@]}" | median) gm=$(printf '%s\n' "${peer_ms[@]}" | median)
pk=$(printf '%s\n' "${pig_kb[@]}" | median) gk=$(printf '%s\n' "${peer_kb[@]}" | median)
px=$(printf '%s\n' "${pmx_us[@]}" | median) tx=$(printf '%s\n' "${true_us[@]}" | median)
echo
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "start -> mapped: Pigmenta ${pm} ms, gcolor3 ${gm} ms, ratio $(ratio "$pm" "$gm") (goal <= 0.50)"
echo "RSS after 1 s:   Pigmenta ${pk} kB, gcolor3 ${gk} kB, ratio $(ratio "$pk" "$gk") (goal <= 0.80)"
echo "one process:     pmx convert ${px} us, /bin/true ${tx} us, ratio $(ratio "$px" "$tx") (goal <= 1.50)"
