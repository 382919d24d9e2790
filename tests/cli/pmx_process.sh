#!/usr/bin/env bash
# The real pmx binary: exit statuses and streams as scripts see them.
set -u
pmx="$1"
src="$2"
fail=0
check() { if [ "$2" != "$3" ]; then echo "FAIL $1: expected [$3], got [$2]"; fail=1; fi; }

out=$("$pmx" convert rgb 18 52 86 2>/dev/null); check "convert status" $? 0
check "convert hex line" "$(sed -n 2p <<<"$out")" "RGB [hex]: 12 34 56"
"$pmx" convert rgb 1 2 >/dev/null 2>&1; check "usage status" $? 2
err=$("$pmx" convert rgb 1 2 2>&1 >/dev/null); check "usage message lines" "$(wc -l <<<"$err")" 1
printf 'rgb 0 0 0\nnope\n' | "$pmx" convert --batch >/dev/null 2>&1; check "bad batch status" $? 1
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

# Output and input errors are failures with the system's reason.
"$pmx" convert rgb 1 2 3 >/dev/full 2>"$dir/err"; check "full disk status" $? 1
check "full disk message" "$(cat "$dir/err")" "pmx: cannot write output: No space left on device"
"$pmx" --dir "$dir" templates list >/dev/full 2>"$dir/err"; check "full disk list status" $? 1
"$pmx" convert --batch </ >/dev/null 2>"$dir/err"; check "unreadable input status" $? 1
check "unreadable input message" "$(cat "$dir/err")" "pmx: cannot read input: Is a directory"

# The version is the project's.
check "version" "$("$pmx" --version)" "pmx $(sed -n 's/^project(Pigmenta VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")"

# --json output is JSON to a real parser.
"$pmx" --dir "$dir" colors add Sky 'Back\slash "quoted"' rgb 135 206 235
json_ok() { python3 -c 'import json, sys
for line in sys.stdin.read().splitlines() if sys.argv[1] == "lines" else [sys.stdin.read()]:
    exec("v = json.loads(line)\n" + sys.argv[2])' "$@"; }
"$pmx" convert hsv 30 100 255 --json | json_ok doc 'assert v["rgb"] == [255, 128, 0] and v["hex"] == "FF8000"'
check "convert json" $? 0
"$pmx" convert rgb 9 9 9 --json | json_ok doc 'assert v["hsv"][0] is None'; check "grey hue null" $? 0
"$pmx" notations rgb 1 2 3 --json | json_ok doc 'assert len(v) == 6 and v["HTML / CSS"] == "#010203"'
check "notations json" $? 0
"$pmx" expand '"%R"\' rgb 255 0 0 --json | json_ok doc 'assert v == {"text": chr(34) + "FF" + chr(34) + chr(92)}'
check "expand json" $? 0
"$pmx" --dir "$dir" templates list --json | json_ok doc 'assert v[0]["template"] == "#%R%G%B" and v[0]["position"] == 0'
check "templates json" $? 0
"$pmx" --dir "$dir" colors list --json |
    json_ok doc 'assert v[0]["description"] == "Back\\slash \"quoted\"" and v[0]["red"] == 135 and len(v[0]["stamp"]) == 19'
check "colors json" $? 0
"$pmx" --dir "$dir" counters --json | json_ok doc 'assert v["colors"] == {"next": 1, "total": 1}'
check "counters json" $? 0
printf 'rgb 1 2 3\nbad\ncmyk 0 0 0 100\n' | "$pmx" convert --batch --json 2>/dev/null |
    json_ok lines 'assert ("error" in v) == (line.find("error") >= 0)'
check "batch json lines" $? 0
check "batch json line count" "$(printf 'rgb 1 2 3\nbad\n' | "$pmx" convert --batch --json 2>/dev/null | wc -l)" 2

# An export to what is no regular file writes into it, as a shell's > would.
check "export to /dev/stdout" "$("$pmx" --dir "$dir" colors export gpl /dev/stdout | head -1)" "GIMP Palette"
mkfifo "$dir/pipe"
cat "$dir/pipe" >"$dir/from-pipe" &
"$pmx" --dir "$dir" colors export gpl "$dir/pipe"; check "export to a FIFO status" $? 0
wait
check "export to a FIFO" "$(head -1 "$dir/from-pipe")" "GIMP Palette"
check "the FIFO stays one, no lock beside it" "$([ -p "$dir/pipe" ] && ls -A "$dir" | grep -c pipe.lock)" 0
exit $fail
