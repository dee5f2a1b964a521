#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need on a minimal
# Debian 12 (recommended packages are not installed, so each one is named). Safe to run again:
# packages already installed are skipped. Needs root (or sudo).
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format ca-certificates
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev libfontconfig-dev
  libzip-dev libpng-dev libjpeg62-turbo-dev libunibreak-dev libcurl4-openssl-dev libssl-dev libpugixml-dev nlohmann-json3-dev
  libjemalloc-dev
  zip unzip
  fonts-dejavu-core fonts-noto-cjk
  xvfb xauth xdotool
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: every package is installed"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
