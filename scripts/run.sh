#!/usr/bin/env bash
# Fresh machine to the program: installs what is missing, builds, runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build_dir=${OLV_BUILD_DIR:-build}
echo "The desktop window is not built yet. Running the program's self-test of every capability instead:"
"$build_dir/desktop/olvane-selftest"
