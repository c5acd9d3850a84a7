#!/usr/bin/env bash
# Growth of the connector path: 10^5, 3*10^5 and 10^6 links of genome.py drawn
# to a 1000 x 1000 picture by orbisk-render, whole process, each the median of
# RUNS runs (default 3). Prints wall and CPU seconds, peak memory and the CPU
# time per link; linear growth keeps the last column flat.
# Usage: bench/genome/links.sh [BUILD_DIR] [png|svg|pdf]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
format="${2:-png}"
runs="${RUNS:-3}"
render="$(cd "$build" && pwd)/src/cli/orbisk-render"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

source "$here/timing.sh"

printf '%8s %8s %8s %9s %12s\n' links "wall s" "cpu s" "peak MB" "cpu us/link"
for links in 100000 300000 1000000; do
  python3 "$here/genome.py" "0,0,0,$links" > "$work/links.txt"
  read -r wall cpu peak < <(timed_median "$runs" "$render" -o "$work/x.$format" "$work/links.txt")
  printf '%8d %8.2f %8.2f %9.0f %12.2f\n' "$links" "$wall" "$cpu" "$peak" \
    "$(awk -v c="$cpu" -v n="$links" 'BEGIN {print c * 1e6 / n}')"
done
