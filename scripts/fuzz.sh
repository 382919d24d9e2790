#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for a
# while on its corpus, one input at most 10 seconds: a hang is a finding as
# much as a crash. Findings land in build-fuzz/findings.
# Usage: scripts/fuzz.sh [SECONDS_EACH] [TARGET...]   (default 60, all of them)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
ensure_packages clang libclang-rt-dev
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_ini fuzz_records fuzz_expand fuzz_css fuzz_palette)
CXX=clang++ CC=clang cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIGMENTA_FUZZ=ON \
  -DPIGMENTA_BUILD_GUI=OFF -DPIGMENTA_BUILD_TESTS=OFF -DPIGMENTA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}"
mkdir -p build-fuzz/findings
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/${t#fuzz_}
  mkdir -p "$corpus"
  # New inputs go to a corpus of the build's own; the checked-in seeds stay as they are.
  "build-fuzz/fuzz/$t" -timeout=10 -max_total_time="$seconds" -artifact_prefix=build-fuzz/findings/"$t"- \
    "$corpus" "fuzz/corpus/${t#fuzz_}"
done
