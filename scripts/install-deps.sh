#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test.
# Idempotent: installs only what is missing, and updates the package lists once.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev file lintian appstream
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  qt6-image-formats-plugins
  libsqlite3-dev sqlite3 libpugixml-dev libsndfile1-dev libsdl2-dev libwebp-dev
  libgtest-dev libgmock-dev
  fonts-cardo
  xvfb xauth x11-utils imagemagick sox libxtst-dev libxext-dev
  clang-format python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
