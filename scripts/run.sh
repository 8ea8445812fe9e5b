#!/usr/bin/env bash
# Fresh machine to the program: installs what is missing, builds, runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
echo "Built the engine libraries. The desktop window is not built yet, so there is no program to open."
