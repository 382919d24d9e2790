#!/usr/bin/env bash
# Runs the culori comparison against the given pmx.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ ! -f "$here/node_modules/culori/package.json" ]; then
  echo "culori is not installed in $here: scripts/test.sh installs it (ensure_culori)" >&2
  exit 1
fi
exec node "$here/compare.mjs" "$@"
