#!/usr/bin/env bash
# Fresh machine to the program: installs what is missing, builds, opens the
# window (it needs a display; `olvane --selftest` serves a machine without
# one). Builds only the program, not the tests (scripts/test.sh builds those).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh olvane
build_dir=${OLV_BUILD_DIR:-build}
exec "$build_dir/desktop/olvane" "$@"
