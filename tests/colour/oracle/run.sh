#!/usr/bin/env bash
# Runs one comparison against the given pmx: run.sh SCRIPT PMX [ARGS...].
# The .mjs scripts need the npm packages of package-lock.json, the .py ones
# Debian's python3-colorspacious and python3-numpy (scripts/test.sh installs
# both).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
script=$1
shift
case "$script" in
  *.mjs)
    for pkg in culori apca-w3 colorjs.io; do
      if [ ! -f "$here/node_modules/$pkg/package.json" ]; then
        echo "$pkg is not installed in $here: scripts/test.sh installs it (ensure_culori)" >&2
        exit 1
      fi
    done
    exec node "$here/$script" "$@" ;;
  *.py)
    if ! /usr/bin/python3 -c 'import colorspacious, numpy' 2>/dev/null; then
      echo "python3-colorspacious and python3-numpy are not installed: scripts/test.sh installs them" >&2
      exit 1
    fi
    exec /usr/bin/python3 "$here/$script" "$@" ;;
esac
echo "run.sh: no comparison named $script" >&2
exit 2
