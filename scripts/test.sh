#!/usr/bin/env bash
# Installs the test tools, sets up and builds (scripts/setup.sh), then runs
# every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/culori.sh
source scripts/lib/chromium.sh

# Tools only the tests use: X servers and drivers, checkers of shipped files.
ensure_packages \
  xvfb xauth xdotool xclip x11-utils \
  appstream desktop-file-utils \
  dbus-daemon openbox \
  python3 zsh man-db groff-base \
  g++-aarch64-linux-gnu qemu-user \
  lintian dpkg-dev \
  at-spi2-core python3-pyatspi \
  clang-format clang-tidy
# Real Wayland compositors and desktop portals for the picker's tests
# (tests/e2e/wayland/), and what the small virtual pointer client there
# is built with.
ensure_packages \
  sway swaybg weston \
  xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk pipewire \
  grim wl-clipboard python3-dbus python3-gi \
  libwayland-dev libwayland-bin
# The desktops whose compositors pick colours themselves, GNOME and KDE
# Plasma, with their portals (about 630 MB); the KDE portal needs Qt 5's
# Wayland platform, which nothing pulls in, and the pointer client KWin's
# fake input protocol.
ensure_packages \
  dbus-bin gnome-shell xdg-desktop-portal-gnome \
  kwin-wayland xdg-desktop-portal-kde qtwayland5 plasma-wayland-protocols
# The X library of the click-to-clipboard clock (benchmarks/pick_clock).
ensure_packages libxfixes-dev
# The independent CSS colour implementation the web colour tests compare with,
# and the browser whose reading of CSS colours they record.
ensure_culori
ensure_chromium

bash scripts/setup.sh
build_dir=${PIGMENTA_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 300
