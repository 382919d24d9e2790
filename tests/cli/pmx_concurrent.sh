#!/usr/bin/env bash
# Two real pmx processes changing one store at the same time lose nothing:
# every record, every id and both counters survive.
# $2 picks the part: "adds" (and a busy store) or "mixed" (adds and deletes).
set -u
pmx="$1"
part="$2"
fail=0
check() { if [ "$2" != "$3" ]; then echo "FAIL $1: expected [$3], got [$2]"; fail=1; fi; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/database"

: >"$dir/database/templates.pmr" && : >"$dir/database/colors.pmr"

if [ "$part" = adds ]; then
# Only adds: 2 x 300 templates into an empty store.
adds() { for i in $(seq 300); do "$pmx" --dir "$dir" templates add "$1$i" "t$1" || echo "add $1$i failed"; done; }
adds a >"$dir/a.log" 2>&1 &
adds b >"$dir/b.log" 2>&1 &
wait
check "add failures" "$(cat "$dir/a.log" "$dir/b.log")" ""
check "records" "$(wc -l <"$dir/database/templates.pmr")" 600
check "distinct ids" "$(cut -d'|' -f1 "$dir/database/templates.pmr" | sort -u | wc -l)" 600
check "distinct names" "$(cut -d'|' -f2 "$dir/database/templates.pmr" | sort -u | wc -l)" 600
check "template counters" "$("$pmx" --dir "$dir" counters | head -2 | tr '\n' ' ')" "templates next 600 templates total 600 "

# A store another program keeps locked: pmx waits, then refuses and changes nothing.
before=$(cat "$dir/database/templates.pmr" "$dir/indexes.ini" | md5sum)
err=$(flock -o -x "$dir/database/.store.lock" "$pmx" --dir "$dir" templates add late x 2>&1 >/dev/null)
check "busy status" $? 1
check "busy message" "$(grep -cF "$dir/database/templates.pmr is busy: another program is changing it" <<<"$err")" 1
check "busy changed nothing" "$(cat "$dir/database/templates.pmr" "$dir/indexes.ini" | md5sum)" "$before"
fi

if [ "$part" = mixed ]; then
# Adds and deletes mixed: 300 colours stored, then each process 150 times
# adds one and deletes the first line. Every delete removes an old colour, so
# exactly the 300 new ones are left, in the order of their ids.
for i in $(seq 0 299); do printf '%d|old%d||001|002|003|01.01.2004 00:00:00\r\n' "$i" "$i"; done >"$dir/database/colors.pmr"
"$pmx" --dir "$dir" colors reindex >/dev/null  # ids 1..300, next 301, total 300
mixed() {
  for i in $(seq 150); do
    "$pmx" --dir "$dir" colors add "$1$i" '' rgb 1 2 3 || echo "add $1$i failed"
    "$pmx" --dir "$dir" colors delete 0 || echo "delete $1$i failed"
  done
}
mixed a >"$dir/a.log" 2>&1 &
mixed b >"$dir/b.log" 2>&1 &
wait
check "mixed failures" "$(cat "$dir/a.log" "$dir/b.log")" ""
check "mixed ids" "$(cut -d'|' -f1 "$dir/database/colors.pmr" | tr -d '\r' | tr '\n' ' ')" "$(seq -s ' ' 301 600) "
check "no old colour left" "$(grep -c '|old' "$dir/database/colors.pmr")" 0
check "colour counters" "$("$pmx" --dir "$dir" counters | tail -2 | tr '\n' ' ')" "colors next 601 colors total 300 "
fi
exit $fail
