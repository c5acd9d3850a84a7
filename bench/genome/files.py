#!/usr/bin/env python3
"""The data of genome.py written as standard files (karyotype, bedGraph, BED,
BEDPE) and a script that draws them through track blocks, the same rings as
genome.py's inline script.

Usage: files.py SIZE FOLDER    writes FOLDER/tracks.txt and its data files
       files.py --rows N FILE  writes a bedGraph of N rows over hg19 (for the
                               memory bound of long files)
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import genome  # noqa: E402

HG19 = genome.HG19


def interval_rows(values):
    """bedGraph rows of equal bins per chromosome from {chrom: [value, ...]}."""
    for c, l in HG19:
        v = values.get(c, [])
        for j, x in enumerate(v):
            yield f"{c}\t{l * j // len(v)}\t{l * (j + 1) // len(v)}\t{x}\n"


def write_set(size, folder):
    B, H, P, L = genome.SIZES[size] if size in genome.SIZES else (int(x) for x in size.split(","))
    rng = random.Random(genome.SEED)
    # The same draws as genome.py, in the same order.
    hist = genome.binned(B, rng, lambda g, r: round(max(0.0, min(100.0, 50 + 30 * genome.math.sin(g / 7.3e7)
                                                    + 15 * genome.math.sin(g / 1.1e7) + r.uniform(-5, 5))), 3))
    heat = genome.binned(H, rng, lambda g, r: round(max(0.0, min(1.0, 0.5 + 0.35 * genome.math.sin(g / 2.9e7 + 1.0)
                                                    + r.uniform(-0.15, 0.15))), 4))
    pts = [(*genome.random_pos(rng), round(max(-1.0, min(1.0, rng.gauss(0, 0.4))), 4)) for _ in range(P)]
    links = [(genome.random_pos(rng, rng.randrange(200_000, 2_000_000)),
              genome.random_pos(rng, rng.randrange(200_000, 2_000_000))) for _ in range(L)]
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "hg19.karyotype"), "w") as f:
        f.writelines(f"chr - hs{c[3:]} {c[3:]} 0 {l} grey\n" for c, l in HG19)
    with open(os.path.join(folder, "histogram.bedgraph"), "w") as f:
        f.writelines(interval_rows(hist))
    with open(os.path.join(folder, "heat.bedgraph"), "w") as f:
        f.writelines(interval_rows(heat))
    with open(os.path.join(folder, "points.bed"), "w") as f:
        f.writelines(f"{c}\t{s}\t{e}\t{v}\n" for c, s, e, v in pts)
    with open(os.path.join(folder, "links.bedpe"), "w") as f:
        f.writelines(f"{a[0]}\t{a[1]}\t{a[2]}\t{b[0]}\t{b[1]}\t{b[2]}\n" for a, b in links)
    with open(os.path.join(folder, "tracks.txt"), "w") as f:
        f.write(SCRIPT)


SCRIPT = """QX-Orbisk_v1.00a
graph.width=1000
graph.height=1000
graph.arc=360
graph.datarange=0,359.99
graph.inborder=0
graph.outborder=0
graph.bandspacer=0
graph.segmentspacer=1.44
pen.color=black
pen.width=1
brush.color=white
graph.bandnum=4
band=band:all
band.karyotype=hg19.karyotype
band=band:1
band.radius=46.2,60.5
band=band:2
band.radius=61.3,66.4
band=band:3
band.radius=67.2,82.4
band=band:4
band.radius=84,88
font=face:arial;size:22;color:black;orientation:tangential
feature=type:track
file=hg19.karyotype
rows=chromosomes
style=text
//
pen.color=rgb(33,113,181)
brush.color=rgb(33,113,181)
band=band:3
feature=type:track
file=histogram.bedgraph
scale=0,100
//
pen.color=none
band=band:2
feature=type:track
file=heat.bedgraph
style=heatmap
palette=yellow,red,maroon
scale=0,1
//
pen.color=rgb(49,163,84)
brush.color=rgb(49,163,84)
band=band:1
feature=type:track
file=points.bed
style=scatter
scale=-1,1
//
pen.color=rgb(251,106,74)
brush.color=rgb(251,106,74)
feature=type:track
file=links.bedpe
style=links
//
"""


def write_rows(n, path):
    rng = random.Random(genome.SEED)
    total = sum(l for _, l in HG19)
    counts = [n * l // total for _, l in HG19]
    counts[0] += n - sum(counts)  # exactly n rows
    with open(path, "w") as f:
        for (c, l), k in zip(HG19, counts):
            step = l // k
            f.writelines(f"{c}\t{j * step}\t{(j + 1) * step}\t{rng.random() * 100:.2f}\n" for j in range(k))


if __name__ == "__main__":
    if sys.argv[1] == "--rows":
        write_rows(int(sys.argv[2]), sys.argv[3])
    else:
        write_set(sys.argv[1], sys.argv[2])
