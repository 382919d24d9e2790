#!/usr/bin/env bash
# Installs what building and running Pigmenta need on Debian 12 (only what is
# missing) and builds it into build/bin. Safe to run again: apt-get runs only
# for missing packages and the build is incremental. Test-only tools are
# installed by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

ensure_packages \
  build-essential cmake pkg-config ccache \
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev libqt6svg6 qt6-svg-dev libfontconfig-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  libx11-dev libxcb1-dev \
  libcli11-dev nlohmann-json3-dev \
  qt6-wayland \
  fonts-dejavu-core \
  qt6-translations-l10n

build_dir=${PIGMENTA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} ${PIGMENTA_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
