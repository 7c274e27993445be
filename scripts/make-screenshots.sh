#!/usr/bin/env bash
# Draws the README's pictures of the two layouts with the headless backend:
# the program itself, dealt and counted, without a display.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target corvex_headless
mkdir -p docs
build/release/tests/app/corvex_headless \
  "deal=As Ks Qd Qc 10h 9h" click=1000 shot=docs/table-layout.png \
  syscommand=0xF030 "deal=Ah Kh 2c 2d 7s 7d" click=1000 shot=docs/compact-layout.png
