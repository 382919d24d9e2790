#!/usr/bin/env bash
# The real pmx binary: exit statuses and streams as scripts see them.
set -u
pmx="$1"
fail=0
check() { if [ "$2" != "$3" ]; then echo "FAIL $1: expected [$3], got [$2]"; fail=1; fi; }

out=$("$pmx" convert rgb 18 52 86 2>/dev/null); check "convert status" $? 0
check "convert hex line" "$(sed -n 2p <<<"$out")" "RGB [hex]: 12 34 56"
"$pmx" convert rgb 1 2 >/dev/null 2>&1; check "usage status" $? 2
err=$("$pmx" convert rgb 1 2 2>&1 >/dev/null); check "usage message lines" "$(wc -l <<<"$err")" 1
printf 'rgb 0 0 0\nnope\n' | "$pmx" convert --batch >/dev/null; check "bad batch status" $? 1
check "batch from a pipe" "$(printf 'cmy 50 10 90\n' | "$pmx" convert --batch)" "128,230,26;80,E6,1A;90,89,230;50,10,90;44,0,89,10"

# Store commands against a program folder of their own.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/database" && : >"$dir/database/templates.pmr" && : >"$dir/database/colors.pmr"
"$pmx" --dir "$dir" templates add Hash '#%R%G%B'; check "templates add status" $? 0
check "templates list" "$("$pmx" --dir "$dir" templates list)" "$(printf '0\tHash\t#%%R%%G%%B')"
check "record file ends in CR LF" "$(tail -c 2 "$dir/database/templates.pmr" | od -An -tx1 | tr -d ' ')" "0d0a"
err=$("$pmx" --dir "$dir" templates delete 4 2>&1 >/dev/null); check "gone position status" $? 1
check "gone position message" "$(grep -c 'position 4' <<<"$err")" 1
"$pmx" --dir "$dir" colors add 'a|b' '' rgb 1 2 3 2>/dev/null; check "bar in a name" $? 1
"$pmx" --dir "$dir" templates delete 2>/dev/null; check "store usage status" $? 2
check "counters" "$("$pmx" --dir "$dir" counters | head -2 | tr '\n' ' ')" "templates next 1 templates total 1 "
err=$("$pmx" --dir "$dir/none" templates list 2>&1); check "missing store status" $? 1
check "missing store names the file" "$(grep -c "$dir/none/database/templates.pmr" <<<"$err")" 1
check "notations" "$("$pmx" notations rgb 18 52 86 | tail -1)" "PHP / GD: 18,52,86"
exit $fail
