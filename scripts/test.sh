#!/usr/bin/env bash
# Installs what the build needs, builds, runs every test, then runs them all
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libfreetype-dev libfontconfig-dev
  fonts-wine fonts-liberation fonts-urw-base35 fonts-dejavu-core
  locales
  libx11-dev xvfb xdotool wmctrl x11-utils imagemagick
  icewm openbox xfwm4 mutter dbus-daemon
)

if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}" >/dev/null
  # A locale with a decimal comma, to show that number formatting ignores it.
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

jobs=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVEX_SANITIZE=ON -DCORVEX_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
