#!/usr/bin/env bash
# Sets up, builds and runs Orbisk: with a display, the desktop program opens
# (arguments go to it, e.g. a script file); without one, or when the window
# cannot open, the built-in feature collection is rendered headlessly to a
# picture and the script says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target orbisk-render orbisk

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && ./build/src/orbisk "$@"; then
  exit 0
fi

mkdir -p out
./build/src/cli/orbisk-render --demo features -o out/features.png "$@"
echo "The feature collection is in $(pwd)/out/features.png"
