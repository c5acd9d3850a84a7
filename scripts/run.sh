#!/usr/bin/env bash
# Sets up, builds and runs Orbisk: renders the built-in feature collection
# headlessly to a picture and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target orbisk-render

mkdir -p out
./build/src/cli/orbisk-render --demo features -o out/features.png "$@"
echo "The feature collection is in $(pwd)/out/features.png"
