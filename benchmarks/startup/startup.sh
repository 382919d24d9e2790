#!/usr/bin/env bash
# Start-up figures of the real program under a private X server:
#   - time from process start to the main window being mapped (median of runs)
#   - resident memory one second after start (median of runs)
# usage: benchmarks/startup/startup.sh [pigmenta binary] [runs]
# Goals: start -> mapped <= 150 ms; RSS after 1 s <= 60 MB.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build/bin/pigmenta}
runs=${2:-9}
. "$root/tests/e2e/x_session.sh"

folder=$(make_program_folder "$bin")
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null
    stop_x
    rm -rf "$folder"
}
trap cleanup EXIT
start_x || exit 1

now_ns() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

maps=()
cpus=()
rss=()
for i in $(seq 1 "$runs"); do
    t0=$(now_ns)
    QT_QPA_PLATFORM=xcb "$folder/pigmenta" >/dev/null 2>"$folder/err.log" &
    app=$!
    mapped=
    while [ -z "$mapped" ]; do
        if xwininfo -name 'Pigmenta 1.3' 2>/dev/null | grep -q 'IsViewable'; then mapped=$(now_ns); fi
        # A short pause keeps the polling from taking the CPU the program needs.
        [ -z "$mapped" ] && sleep 0.005
        [ $(( $(now_ns) - t0 )) -gt 20000000000 ] && { echo "run $i: window never mapped"; cat "$folder/err.log"; exit 1; }
    done
    ms=$(( (mapped - t0) / 1000000 ))
    # CPU spent until mapped: tells the program's own cost apart from a busy machine.
    ticks=$(awk '{print $14 + $15}' "/proc/$app/stat")
    cpu=$(( ticks * 1000 / $(getconf CLK_TCK) ))
    # One second after the start.
    left=$(( 1000000000 - (mapped - t0) ))
    [ "$left" -gt 0 ] && sleep "$(awk -v n="$left" 'BEGIN {printf "%.3f", n / 1e9}')"
    kb=$(awk '/VmRSS:/ {print $2}' "/proc/$app/status")
    echo "run $i: mapped after ${ms} ms (CPU ${cpu} ms), RSS ${kb} kB"
    maps+=("$ms")
    cpus+=("$cpu")
    rss+=("$kb")
    kill "$app"; wait "$app" 2>/dev/null; app=
done
m=$(printf '%s\n' "${maps[@]}" | median)
r=$(printf '%s\n' "${rss[@]}" | median)
echo "median start -> mapped: ${m} ms (goal <= 150 ms), CPU until mapped: $(printf '%s\n' "${cpus[@]}" | median) ms"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "median RSS after 1 s: $(awk -v k="$r" 'BEGIN {printf "%.1f", k / 1024}') MB (goal <= 60 MB)"
