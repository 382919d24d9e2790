#!/usr/bin/env bash
# Runs the .clang-tidy checks over the Qt-free core and pmx (the windows need
# their generated moc files; build first). Usage: scripts/tidy.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "configure $build first (cmake -S . -B $build)"; exit 1; }
mapfile -t files < <(git ls-files 'io/*.cpp' 'colour/*.cpp' 'output/*.cpp' 'store/*.cpp' 'prefs/*.cpp' 'cli/*.cpp' \
  | grep -v '/unit_')
# A few files a run, as many runs at once as there are cores; xargs fails when any run does.
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet
