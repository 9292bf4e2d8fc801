#!/usr/bin/env bash
# Installs every Debian package that the build, the programs and the tests need.
# Does nothing when they are all present.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libtbb-dev
  libwxgtk3.2-dev libgtk-3-dev libcurl4-openssl-dev libxml2-dev libx11-dev
  poppler-utils
  fonts-ipafont-gothic
  xvfb xauth libxtst-dev openbox
  xdg-utils desktop-file-utils shared-mime-info libglib2.0-bin
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
