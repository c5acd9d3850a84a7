#!/usr/bin/env bash
# Scatter points by the million: genome.py's XY series blocks of 10^5, 10^6
# and 10^7 points (marker size 2, no lines) drawn by orbisk-render to a PNG,
# and the larger two to SVG and PDF, whole process (medians of RUNS runs).
# Prints wall, processor time and peak per size, and the processor
# time per million points, which stays level when the growth is linear.
# Usage: bench/genome/points.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
runs="${2:-3}"
render="$(cd "$build" && pwd)/src/cli/orbisk-render"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$here/timing.sh"
# One timed command: "wall cpu peakMiB".
measure() { timed_median "$runs" "$@"; }

printf '%-10s %-4s %9s %9s %9s %14s\n' points out "wall s" "cpu s" "peak MiB" "cpu s/10^6"
for n in 100000 1000000 10000000; do
  python3 "$here/genome.py" "0,0,$n,0" > "$work/points.txt"
  outs=(png)
  [ "$n" -ge 1000000 ] && outs=(png svg pdf)
  for out in "${outs[@]}"; do
    read -r wall cpu peak < <(measure "$render" -o "$work/points.$out" "$work/points.txt")
    per=$(awk -v c="$cpu" -v n="$n" 'BEGIN {printf "%.3f", c * 1e6 / n}')
    printf '%-10s %-4s %9s %9s %9s %14s\n' "$n" "$out" "$wall" "$cpu" "$peak" "$per"
  done
done
