// Drawing of markers, texts and lines on the real 1000 x 1000 picture through
// the Qt canvas and the render pass, at growing counts.
#include <benchmark/benchmark.h>

#include <memory>

#include "../FeatureModels.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "shell/Picture.h"

namespace {

// Setup stays outside the timed loop: the model function builds the session once from the current
// count, and one 1000 x 1000 picture with one canvas serves every iteration, so only the render
// pass is measured.
void Render(benchmark::State& state, orbisk::Session (*model)(std::int64_t)) {
  orbisk::Session session = model(state.range(0));
  orbisk::Picture picture(1000, 1000);
  std::unique_ptr<orbisk::QtCanvas> canvas = picture.MakeCanvas();
  for (auto _ : state) orbisk::OrbiskToBM(session, *canvas);
  // The count is reported as N so that the oN fit relates time to the number of features.
  state.SetComplexityN(state.range(0));
}

void BM_MarkersOnPicture(benchmark::State& state) { Render(state, orbisk::bench::Markers); }
void BM_RotatedTextsOnPicture(benchmark::State& state) {
  Render(state, orbisk::bench::RadialTexts);
}
void BM_LinePointsOnPicture(benchmark::State& state) { Render(state, orbisk::bench::LongLine); }

}  // namespace

// With multiplier 10 this runs at 1000, 10000 and 100000 markers; texts and line points step by
// ten over their own ranges.
BENCHMARK(BM_MarkersOnPicture)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_RotatedTextsOnPicture)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_LinePointsOnPicture)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
