// Markers, texts and line points through the render pass on a canvas that
// only counts calls: the drawing routines' own cost, without rasterising.
#include <benchmark/benchmark.h>

#include "FeatureModels.h"
#include "canvas/RecordingCanvas.h"
#include "pass/OrbiskToBM.h"

namespace {

void Count(benchmark::State& state, orbisk::Session (*model)(std::int64_t)) {
  orbisk::Session session = model(state.range(0));
  orbisk::RecordingCanvas canvas(1000, 1000);
  canvas.Keep = false;
  for (auto _ : state) orbisk::OrbiskToBM(session, canvas);
  state.SetComplexityN(state.range(0));
}

void BM_MarkersCounted(benchmark::State& state) { Count(state, orbisk::bench::Markers); }
void BM_TextsCounted(benchmark::State& state) { Count(state, orbisk::bench::RadialTexts); }
void BM_LinePointsCounted(benchmark::State& state) { Count(state, orbisk::bench::LongLine); }

}  // namespace

BENCHMARK(BM_MarkersCounted)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_TextsCounted)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LinePointsCounted)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
