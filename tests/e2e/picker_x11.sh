#!/usr/bin/env bash
# Runs the X11 picker test on its own Xvfb screen of 1920 by 1080.
# Usage: picker_x11.sh TEST_PROGRAM [gtest args...]
set -euo pipefail
program=$1
shift
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
. "$(dirname "$0")/x_session.sh"
trap stop_x EXIT
start_x 1920x1080x24 || exit 1
"$program" "$@"
