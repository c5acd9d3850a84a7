// Render-pass cost against segment count (1 to 10^4 segments in one band),
// on a canvas that only counts calls: the pass's own arithmetic and polygon
// building, without rasterising.
#include <benchmark/benchmark.h>

#include <string>

#include "canvas/RecordingCanvas.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace {

void BM_RenderSegmentsCounted(benchmark::State& state) {
  orbisk::Session session;
  orbisk::ParseGraph(session, "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=" +
                                  std::to_string(state.range(0)) +
                                  "\nsegment.colorgradient=rgb(255,0,0),rgb(0,0,255)");
  orbisk::RecordingCanvas canvas(1000, 1000);
  canvas.Keep = false;
  for (auto _ : state) orbisk::OrbiskToBM(session, canvas);
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_RenderSegmentsCounted)
    ->RangeMultiplier(10)
    ->Range(1, 10000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);
