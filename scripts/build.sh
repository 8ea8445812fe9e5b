#!/usr/bin/env bash
# Configures and builds everything into build/ (or $OLV_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${OLV_BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithAsserts >/dev/null
cmake --build "$build_dir" -j "$jobs"
