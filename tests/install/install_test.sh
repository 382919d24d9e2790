#!/usr/bin/env bash
# Installs into a temporary user prefix (no root needed) and checks the
# program folder, the launchers, the desktop entry, the icons and the
# AppStream file; then that a second install keeps the user's stores and
# that uninstall removes what was installed and keeps the user's data.
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
check() { if ! eval "$1"; then echo "FAIL: $2"; fail=1; fi; }

cmake --install "$build" --prefix "$prefix" >/dev/null
prog="$prefix/lib/pigmenta"
check '[ -x "$prog/pigmenta" ] && [ -x "$prog/pmx" ]' "executables in the program folder"
check '[ -f "$prog/database/templates.pmr" ] && [ -f "$prog/database/colors.pmr" ]' "empty stores"
check '[ -d "$prog/langs" ] && [ -f "$prog/help/index.html" ]' "langs and help beside the executables"
check '[ -L "$prefix/bin/pigmenta" ] && [ -L "$prefix/bin/pmx" ]' "launchers"
desktop="$prefix/share/applications/com.marlowen.Pigmenta.desktop"
check 'desktop-file-validate "$desktop"' "desktop entry validates"
check 'grep -qx "Exec=$prefix/bin/pigmenta" "$desktop"' "desktop entry runs the installed launcher"
check '[ -f "$prefix/share/icons/hicolor/48x48/apps/com.marlowen.Pigmenta.png" ] && [ -f "$prefix/share/icons/hicolor/scalable/apps/com.marlowen.Pigmenta.svg" ]' "hicolor icons"
check 'appstreamcli validate --no-net "$prefix/share/metainfo/com.marlowen.Pigmenta.metainfo.xml" >/dev/null' "metainfo validates"

# Manual pages render without warnings and describe every pmx command;
# completion scripts where bash-completion and zsh look.
for page in pmx pigmenta; do
    man1="$prefix/share/man/man1/$page.1"
    check '[ -f "$man1" ]' "manual page $page(1)"
    check '[ -z "$(MANWIDTH=80 man --warnings -l "$man1" 2>&1 >/dev/null)" ]' "man renders $page(1) without warnings"
done
check 'MANWIDTH=80 man -l "$prefix/share/man/man1/pmx.1" 2>/dev/null | grep -q "^EXIT STATUS"' "pmx(1) has its exit status"
for c in $("$prog/pmx" __complete '' | cut -f1); do
    check 'grep -qF "\fBpmx $c" "$prefix/share/man/man1/pmx.1"' "pmx(1) describes pmx $c"
    "$prog/pmx" help "$c" | head -1 | grep -q ' COMMAND \.\.\.$' || continue  # not a group
    for sub in $("$prog/pmx" __complete "$c" '' | cut -f1); do
        check 'grep -qxF ".B $sub" "$prefix/share/man/man1/pmx.1"' "pmx(1) describes pmx $c $sub"
    done
done
check '[ -f "$prefix/share/bash-completion/completions/pmx" ] && [ -f "$prefix/share/zsh/site-functions/_pmx" ]' \
    "bash and zsh completion"

# An installed copy is no portable one: its files go to the user's folders,
# however writable its own folder is; a file "portable" beside it, made by
# the user, keeps them there.
home="$prefix/home"
check '[ ! -e "$prog/portable" ]' "no portable marker installed"
check '[ "$(HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= "$prog/pmx" where | sed -n 2p)" = "config: $home/.config/pigmenta" ]' \
    "the installed copy keeps the user's files in the home folder"
: >"$prog/portable"

# The launcher finds the program folder through the link, from any folder.
printf '0|Mine|#%%R\r\n' > "$prog/database/templates.pmr"
check '(cd / && "$prefix/bin/pmx" templates list | grep -q Mine)' "pmx finds its program folder through the launcher"
cmake --install "$build" --prefix "$prefix" >/dev/null
check 'grep -q Mine "$prog/database/templates.pmr"' "a second install keeps the user's templates"

(cd "$build" && cmake --build . --target uninstall >/dev/null)
check '[ ! -e "$prefix/bin/pigmenta" ] && [ ! -e "$prog/pigmenta" ] && [ ! -e "$desktop" ]' "uninstall removes the installed files"
check 'grep -q Mine "$prog/database/templates.pmr"' "uninstall keeps the user's data"
exit $fail
