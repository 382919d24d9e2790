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
exit $fail
