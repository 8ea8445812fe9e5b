#!/usr/bin/env bash
# Start-up and memory at rest as a person meets them: under Xvfb, starts a
# bare GLFW window that only clears its frame and the program in turn, each
# several times, and prints when each first shows a drawn frame (watched on
# the screen), how often its mapped window was seen black or filled with one
# colour before that, and its resident memory at rest, with the ratio and the
# difference to the bare window of the same run.
#
#   scripts/startup-bench.sh [runs] [name=program ...]
#
# Further programs (say an older build, "before=/tmp/olvane") are measured in
# the same turns.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${OLV_BUILD_DIR:-build}
runs=${1:-5}
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithAsserts >/dev/null
cmake --build "$build_dir" -j 4 --target olvane bare_window window_probe >/dev/null
exec xvfb-run -a -s "-screen 0 1400x900x24 -noreset" "$build_dir/desktop/window_probe" --runs "$runs" \
    "bare=$build_dir/desktop/bare_window" "olvane=$build_dir/desktop/olvane" "$@"
