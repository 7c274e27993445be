#!/usr/bin/env bash
# Installs what the build needs, builds, runs every test, then runs them all
# again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_packages "${build_packages[@]}" "${test_packages[@]}"
if [ "$(id -u)" -eq 0 ]; then
  # A locale with a decimal comma, to show that number formatting ignores it.
  localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi

jobs=$(nproc)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

# -O1 runs the checked tests about as fast as -O2 and compiles in half the
# time; line tables (-g1) are all a sanitizer's report needs.
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DCORVEX_SANITIZE=ON -DCORVEX_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
