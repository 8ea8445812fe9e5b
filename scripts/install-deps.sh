#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing (and
# asks no registry) when they are all present.
set -euo pipefail
packages=(
  g++ cmake make pkg-config ccache
  libmimalloc-dev libgmp-dev libmpfr-dev libpcre2-dev libicu-dev librsvg2-dev libpango1.0-dev libglib2.0-dev fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libgmock-dev libbenchmark-dev
  libimgui-dev libglfw3-dev libgl-dev libstb-dev libgl1-mesa-dri xvfb xauth xdotool dbus-daemon
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
