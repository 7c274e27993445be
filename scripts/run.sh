#!/usr/bin/env bash
# Installs what the build needs, builds the release build and starts Corvex
# on the X display named by DISPLAY.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_packages "${build_packages[@]}"
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target corvex
exec build/release/corvex
