#!/usr/bin/env bash
# Sets up, builds and runs every test: the Release build with all unit,
# picture and program tests under ctest (offscreen Qt, no display needed),
# the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz target under clang with both sanitizers, replaying the saved
# inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

# The Debian package, built from the tested build, and its file list checked.
./scripts/package.sh build
./scripts/check-package.sh build/package/orbisk_*_amd64.deb

# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORBISK_SANITIZE=ON -DORBISK_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs")

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DORBISK_WITH_QT=OFF -DORBISK_BUILD_TESTS=OFF \
  -DORBISK_BUILD_BENCH=OFF -DORBISK_BUILD_FUZZ=ON -DORBISK_SANITIZE=ON
cmake --build build-fuzz -j"$jobs" --target orbisk_fuzz orbisk_fuzz_clip orbisk_fuzz_convert
./build-fuzz/fuzz/orbisk_fuzz -runs=0 fuzz/regressions fuzz/seeds
./build-fuzz/fuzz/orbisk_fuzz_clip -runs=100000 -seed=1
./build-fuzz/fuzz/orbisk_fuzz_convert -runs=0 fuzz/convert-seeds
./build-fuzz/fuzz/orbisk_fuzz_convert -runs=5000 -seed=1
echo "all tests passed"
