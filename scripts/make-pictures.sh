#!/usr/bin/env bash
# Draws every picture of the program again into resources/ and rewrites
# resources/pictures.rc. Installs the generator's libraries and fonts first.
# The pictures are committed, so the ordinary build never runs this.
#
#   bash scripts/make-pictures.sh [--sheets DIR]   (DIR: PNG contact sheets)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libcairo2-dev libpango1.0-dev
  fonts-noto-core fonts-noto-cjk fonts-liberation
)

if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}" >/dev/null
fi

cmake -S tools/picturegen -B build/picturegen -DCMAKE_BUILD_TYPE=Release
cmake --build build/picturegen -j 4
build/picturegen/picturegen resources "$@"
