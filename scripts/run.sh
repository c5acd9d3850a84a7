#!/usr/bin/env bash
# Sets up, builds and runs Orbisk: renders the sample script headlessly to a
# picture and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target orbisk-render

mkdir -p out
./build/src/cli/orbisk-render -o out/rings.png examples/rings.txt "$@"
