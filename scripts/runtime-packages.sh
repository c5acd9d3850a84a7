#!/usr/bin/env bash
# Prints, comma separated, the Debian packages of the files that orbisk and
# orbisk-render open at run time beyond the libraries they link: Qt's
# platform, image and icon plugins and the font files. Both programs are
# watched with strace while they draw the feature collection (orbisk-render
# offscreen, the window under a virtual X display), so the list follows what
# the programs really load.
#   ./scripts/runtime-packages.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

trace() {
  local log=$1
  shift
  strace -f -qq -e trace=open,openat -o "$log" "$@" > /dev/null 2>&1 || true
}

export XDG_CONFIG_HOME="$work/config"
QT_QPA_PLATFORM=offscreen trace "$work/render.log" \
  "$build/src/cli/orbisk-render" --demo features -o "$work/features.png"
# The window runs until timeout ends it; the trace keeps what it opened.
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" \
  strace -f -qq -e trace=open,openat -o "$work/window.log" \
  timeout 8 "$build/src/orbisk" /nosplash --demo features > /dev/null 2>&1 || true

# Successful opens of plugins and fonts only: the linked libraries are
# dpkg-shlibdeps' part.
sed -n 's/.*open[a-z]*([^"]*"\([^"]*\)".*) = [0-9].*/\1/p' "$work"/*.log \
  | grep -E '/qt6/plugins/.*\.so$|\.(ttf|otf|ttc|pfb)$' \
  | sort -u > "$work/files"

owners() {
  while read -r file; do
    dpkg-query -S "$(readlink -f "$file")" 2>/dev/null | head -n 1 | cut -d: -f1 || true
  done | sed '/^$/d' | sort -u
}
owners < "$work/files" > "$work/loaded"
# Packages of the linked libraries come with dpkg-shlibdeps' versions already.
ldd "$build/src/orbisk" "$build/src/cli/orbisk-render" \
  | sed -n 's/.*=> \(\/[^ ]*\) .*/\1/p' | owners > "$work/linked"
comm -23 "$work/loaded" "$work/linked" | paste -sd, | sed 's/,/, /g'
