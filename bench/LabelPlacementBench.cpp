// Label placement: random gene-name labels over 24 segments, 10^3 and 10^4
// of them (the targets are 50 ms and 0.5 s).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "render/LabelPlacement.h"

namespace {

std::vector<orbisk::LabelBox> GeneLabels(std::size_t count) {
  // The fixed seed makes the boxes identical on every run, so timings can be compared between
  // runs.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<orbisk::LabelBox> boxes(count);
  for (orbisk::LabelBox& b : boxes) {
    // Anchor is 15 times a group number from 0 to 23 plus up to 13; for group 3 and unit 0.5 it is
    // 45 + 6.5 = 51.5, leaving a gap of 2 between groups.
    b.Anchor = 15.0 * static_cast<double>(random() % 24) + 13 * unit(random);
    b.Across = 11 + 4 * unit(random);
    b.Depth = 20 + 70 * unit(random);
  }
  return boxes;
}

void BM_PlaceLabels(benchmark::State& state) {
  const auto boxes = GeneLabels(static_cast<std::size_t>(state.range(0)));
  const orbisk::LabelRings rings{.AnchorRadius = 420, .Gap = 12};
  for (auto _ : state) {
    const orbisk::LabelPlacement placed = orbisk::PlaceLabels(boxes, rings);
    benchmark::DoNotOptimize(placed.Labels.data());
  }
  state.SetComplexityN(state.range(0));
}
// With no argument, Complexity lets the library choose the order that best fits the timings at
// 100, 1000, 10000 and 100000 boxes.
BENCHMARK(BM_PlaceLabels)->RangeMultiplier(10)->Range(100, 100000)->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
