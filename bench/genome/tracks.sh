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
source "$here/timing.sh"
# Medians of five whole-process runs.
time_it() {
  timed_median 5 "${@:2}" | awk -v what="$1" '{printf "%s: wall %s s, cpu %s s, peak %s MiB\n", what, $1, $2, $3}'
}
echo "== large as track files against the inline script"
time_it tracks "$render" -o tracks.png tracks.txt
time_it inline "$render" -o inline.png inline.txt
echo "== one track of 10^7 bedGraph rows"
time_it rows "$render" -o rows.png rows.txt
