#!/usr/bin/env bash
# Two real pmx processes changing one store at the same time lose nothing:
# every record, every id and both counters survive.
# $2 picks the part: "adds" (and a busy store) or "mixed" (adds and deletes);
# $3 is how many records each part makes (300; fewer where a start is slow).
set -u
pmx="$1"
part="$2"
n="${3:-300}"
half=$((n / 2))
fail=0
check() { if [ "$2" != "$3" ]; then echo "FAIL $1: expected [$3], got [$2]"; fail=1; fi; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/database"

: >"$dir/database/templates.pmr" && : >"$dir/database/colors.pmr"

if [ "$part" = adds ]; then
# Only adds: 2 x n templates into an empty store.
adds() { for i in $(seq "$n"); do "$pmx" --dir "$dir" templates add "$1$i" "t$1" || echo "add $1$i failed"; done; }
adds a >"$dir/a.log" 2>&1 &
adds b >"$dir/b.log" 2>&1 &
wait
check "add failures" "$(cat "$dir/a.log" "$dir/b.log")" ""
check "records" "$(wc -l <"$dir/database/templates.pmr")" $((2 * n))
check "distinct ids" "$(cut -d'|' -f1 "$dir/database/templates.pmr" | sort -u | wc -l)" $((2 * n))
check "distinct names" "$(cut -d'|' -f2 "$dir/database/templates.pmr" | sort -u | wc -l)" $((2 * n))
check "template counters" "$("$pmx" --dir "$dir" counters | head -2 | tr '\n' ' ')" "templates next $((2 * n)) templates total $((2 * n)) "

# A store another program keeps locked: pmx waits, then refuses and changes nothing.
before=$(cat "$dir/database/templates.pmr" "$dir/indexes.ini" | md5sum)
err=$(flock -o -x "$dir/database/.store.lock" "$pmx" --dir "$dir" templates add late x 2>&1 >/dev/null)
check "busy status" $? 1
check "busy message" "$(grep -cF "$dir/database/templates.pmr is busy: another program is changing it" <<<"$err")" 1
check "busy changed nothing" "$(cat "$dir/database/templates.pmr" "$dir/indexes.ini" | md5sum)" "$before"
fi

if [ "$part" = mixed ]; then
# Adds and deletes mixed: n colours stored, then each process n/2 times
# adds one and deletes the first line. Every delete removes an old colour, so
# exactly the n new ones are left, in the order of their ids.
n=$((2 * half))
for i in $(seq 0 $((n - 1))); do printf '%d|old%d||001|002|003|01.01.2004 00:00:00\r\n' "$i" "$i"; done >"$dir/database/colors.pmr"
"$pmx" --dir "$dir" colors reindex >/dev/null  # ids 1..n, next n+1, total n
mixed() {
  for i in $(seq "$half"); do
    "$pmx" --dir "$dir" colors add "$1$i" '' rgb 1 2 3 || echo "add $1$i failed"
    "$pmx" --dir "$dir" colors delete 0 || echo "delete $1$i failed"
  done
}
mixed a >"$dir/a.log" 2>&1 &
mixed b >"$dir/b.log" 2>&1 &
wait
check "mixed failures" "$(cat "$dir/a.log" "$dir/b.log")" ""
check "mixed ids" "$(cut -d'|' -f1 "$dir/database/colors.pmr" | tr -d '\r' | tr '\n' ' ')" "$(seq -s ' ' $((n + 1)) $((2 * n))) "
check "no old colour left" "$(grep -c '|old' "$dir/database/colors.pmr")" 0
check "colour counters" "$("$pmx" --dir "$dir" counters | tail -2 | tr '\n' ' ')" "colors next $((2 * n + 1)) colors total $n "
fi
exit $fail
