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
  locales wx3.2-i18n
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The toolkit's own windows (print dialog, file chooser) speak Japanese, as every other text of the
# programs does, from a Japanese locale: generated when it is missing.
generate_japanese_locale() {
  if locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then return 0; fi
  $SUDO localedef -i ja_JP -c -f UTF-8 -A /usr/share/locale/locale.alias ja_JP.UTF-8
}

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
generate_japanese_locale
