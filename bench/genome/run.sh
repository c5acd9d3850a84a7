#!/usr/bin/env bash
# The genome-scale plot end to end: writes the "large" and "huge" scripts,
# times orbisk-render on each to a 1000 x 1000 PNG (whole process, median of
# five runs), then splits the time into reading, drawing
# and writing. Usage: bench/genome/run.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
render="$build/src/cli/orbisk-render"
split="$build/bench/orbisk_bench_picture"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$here/timing.sh"

for size in large huge; do
  python3 "$here/genome.py" "$size" > "$work/$size.txt"
  echo "== $size: orbisk-render to a PNG, whole process"
  timed_median 5 "$render" -o "$work/$size.png" "$work/$size.txt" |
    awk '{printf "wall %s s, cpu %s s, peak %s MiB\n", $1, $2, $3}'
  echo "== $size: reading, drawing, writing"
  ORBISK_GENOME="$work/$size.txt" QT_QPA_PLATFORM=offscreen "$split" \
    --benchmark_filter=Genome 2>/dev/null | grep BM_
done
