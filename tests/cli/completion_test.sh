#!/usr/bin/env bash
# The shell completion scripts, loaded by the shells, against the real pmx.
set -u
pmx="$1"
src="$2"
fail=0
check() { if [ "$2" != "$3" ]; then echo "FAIL $1: expected [$3], got [$2]"; fail=1; fi; }

# bash: set the words as bash would and call the completion function.
complete_bash() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _pmx; printf "%s\n" "${COMPREPLY[@]}"' \
        _ "$src/pmx.bash" "$pmx" "$@" | tr '\n' ' '
}
check "bash loads and registers" "$(bash -c 'source "$1"; complete -p pmx' _ "$src/pmx.bash")" "complete -F _pmx pmx"
all=$(complete_bash '')
check "bash offers every command pmx has" "$all" "$("$pmx" __complete '' | cut -f1 | tr '\n' ' ')"
for c in convert notations expand templates colors counters help; do
    check "bash offers $c" "$(grep -cw -- "$c" <<<"$all")" 1
done
check "bash prefix" "$(complete_bash co)" "convert colors contrast counters "
check "bash subcommands" "$(complete_bash colors '')" "list add replace delete reindex empty check export import "
check "bash options of a command" "$(complete_bash convert --)" "--batch --dark --json --help "
check "bash formats" "$(complete_bash notations h)" "hex hsv "
check "bash values after the format" "$(complete_bash convert rgb --json 1 2 3 '')" " "
check "bash format after name and description" "$(complete_bash colors add Sky 'a b' cm)" "cmy cmyk "
check "bash interpolation spaces" "$(complete_bash steps red blue 5 --in ok)" "oklab oklch "
check "bash hue methods" "$(complete_bash steps --hue '')" "shorter longer increasing decreasing "
check "bash scheme kinds" "$(complete_bash scheme red t)" "triadic tetradic "
check "bash help words" "$(complete_bash help templates re)" "replace reindex "
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/sub" && : >"$dir/file"
check "bash --dir offers folders" "$(complete_bash --dir "$dir/")" "$dir/sub "

# zsh, when it is there: the completion function with the completion
# builtins it calls replaced by printers.
if command -v zsh >/dev/null; then
    complete_zsh() {
        zsh -fc '_describe() { print -rl -- "${(@P)2}" }; _files() { print -r -- "_files $*" }
                 words=("${@:2}"); CURRENT=$#words; source "$1"' _ "$src/_pmx" "$pmx" "$@" | tr '\n' ' '
    }
    check "zsh commands" "$(complete_zsh te)" "templates:Lists and changes the stored templates. "
    check "zsh formats" "$(complete_zsh expand %r cmy)" "cmy:colour format cmyk:colour format "
    check "zsh --dir" "$(complete_zsh --dir '')" "_files -/ "
fi
exit $fail
