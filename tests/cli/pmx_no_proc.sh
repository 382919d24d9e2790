#!/usr/bin/env bash
# The real pmx where /proc is not there (a private mount namespace hides it):
# the store commands fail instead of using the current folder. Skipped (77)
# where namespaces are not allowed and in sanitizer builds.
set -u
pmx=$(realpath "$1")
unshare -rm sh -c 'mount -t tmpfs none /proc' 2>/dev/null || { echo "no private mount namespaces here"; exit 77; }
# The sanitizers' runtime itself needs /proc.
ldd "$pmx" 2>/dev/null | grep -q 'lib[at]san' && { echo "sanitizer build"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/database" && : >"$dir/database/templates.pmr" && : >"$dir/database/colors.pmr"
without_proc() { (cd "$dir" && unshare -rm sh -c 'mount -t tmpfs none /proc && exec "$@"' _ "$pmx" "$@"); }
fail=0
check() { if [ "$2" != "$3" ]; then echo "FAIL $1: expected [$3], got [$2]"; fail=1; fi; }

err=$(without_proc templates list 2>&1); check "status without /proc" $? 1
check "message" "$err" "pmx: cannot find the program folder (/proc/self/exe: No such file or directory); name one with --dir"
without_proc templates add A a 2>/dev/null
check "nothing written to the current folder" "$(cat "$dir/database/templates.pmr")" ""
check "--dir still works" "$(without_proc --dir "$dir" counters | head -1)" "templates next 0"
check "convert needs no folder" "$(without_proc convert rgb 1 2 3 | head -1)" "RGB [dec]: 1 2 3"
exit $fail
