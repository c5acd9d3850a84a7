#!/usr/bin/env bash
# Builds the Debian package orbisk_VERSION_amd64.deb with CPack.
#   ./scripts/package.sh [BUILD_DIR]
# BUILD_DIR (default build-package) is configured as a Release build when it
# holds none yet; an existing build, such as the tested one, is reused. The
# package lands in BUILD_DIR/package/. Its dependencies are the libraries the
# programs link (dpkg-shlibdeps) and the packages of the files they load at
# run time, found by watching both programs start (scripts/runtime-packages.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
build=${1:-build-package}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DORBISK_BUILD_TESTS=OFF -DORBISK_BUILD_BENCH=OFF
fi
cmake --build "$build" -j"$(nproc)" --target orbisk orbisk-render orbisk_man

runtime=$(./scripts/runtime-packages.sh "$build")
echo "package.sh: packages loaded at run time: ${runtime:-none}"
cmake -DORBISK_RUNTIME_PACKAGES="$runtime" "$build" > /dev/null
rm -f "$build"/package/orbisk_*.deb
(cd "$build" && cpack -G DEB > /dev/null)
ls "$build"/package/orbisk_*_amd64.deb
