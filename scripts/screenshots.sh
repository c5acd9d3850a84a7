#!/usr/bin/env bash
# Starts the real program on a virtual X display, loads each built-in demo
# and saves a picture of the screen to out/screenshots/<demo>.png, plus one
# of the splash window (splash.png) and of the empty window (start.png).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
build=${ORBISK_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j"$(nproc)" --target orbisk
program=$(pwd)/$build/src/orbisk
shots=$(pwd)/out/screenshots
mkdir -p "$shots"
# Settings of these runs stay out of the user's own.
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# One run: start the program with its arguments, wait, grab the screen, stop it.
shot() {
  local name=$1 wait=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    "$0" "${@:3}" & pid=$!
    sleep "$2"
    import -window root "$1"
    kill "$pid"' "$program" "$shots/$name.png" "$wait" "$@"
  echo "Wrote $shots/$name.png"
}

shot splash 3
shot start 3 /nosplash
shot features 4 /nosplash --demo features
shot radar 4 /nosplash --demo radar
