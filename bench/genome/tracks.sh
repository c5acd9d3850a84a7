#!/usr/bin/env bash
# Genome tracks end to end: the "large" data of genome.py written as files
# (karyotype, bedGraph, BED, BEDPE) and drawn through track blocks, timed
# against genome.py's inline script of the same data; then a bedGraph of
# 10^7 rows drawn in one track, for its time and peak memory.
# Usage: bench/genome/tracks.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
render="$(cd "$build" && pwd)/src/cli/orbisk-render"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$here/files.py" large "$work"
python3 "$here/genome.py" large > "$work/inline.txt"
python3 "$here/files.py" --rows 10000000 "$work/rows.bedgraph"
cat > "$work/rows.txt" <<'SCRIPT'
QX-Orbisk_v1.00a
graph.arc=359.99
graph.datarange=0,359.99
graph.segmentspacer=1.44
brush.color=white
graph.bandnum=1
band=band:1
band.karyotype=hg19.karyotype
brush.color=rgb(33,113,181)
pen.color=rgb(33,113,181)
feature=type:track
file=rows.bedgraph
bin=mean
scale=0,100
//
SCRIPT

cd "$work"
time_it() {  # farm-bench when it is there
  if command -v farm-bench > /dev/null; then
    farm-bench -n 5 "$@" | grep -E 'cpu s|wall s|peak|A/B'
  else
    /usr/bin/time -f "wall %e s, cpu %U+%S s, peak %M KB" "${@:2}"
  fi
}
echo "== large as track files (A) against the inline script (B)"
if command -v farm-bench > /dev/null; then
  farm-bench -n 5 --vs "$render -o inline.png inline.txt" -- "$render" -o tracks.png tracks.txt |
    grep -E 'cpu s|wall s|peak|A/B'
else
  /usr/bin/time -f "tracks: wall %e s, cpu %U+%S s, peak %M KB" "$render" -o tracks.png tracks.txt
  /usr/bin/time -f "inline: wall %e s, cpu %U+%S s, peak %M KB" "$render" -o inline.png inline.txt
fi
echo "== one track of 10^7 bedGraph rows"
time_it -- "$render" -o rows.png rows.txt
