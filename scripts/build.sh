#!/usr/bin/env bash
# Configures and builds into build/ (or $OLV_BUILD_DIR). With target names as
# arguments it builds only those (and what they link); without, everything.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${OLV_BUILD_DIR:-build}
jobs=$(nproc)
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithAsserts >/dev/null
cmake --build "$build_dir" -j "$jobs" "${targets[@]}"
