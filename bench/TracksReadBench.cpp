// Reading the block of a data track: 10^3 to 10^6 values in one list, for
// the bar series (keys and entries) and the heat map (one row of cells); and
// the core's share of drawing 10^2 to 10^5 bars (a canvas that only counts).
#include <benchmark/benchmark.h>

#include <string>

#include "canvas/RecordingCanvas.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"
#include "tracks/BarSeries.h"
#include "tracks/HeatMap.h"

namespace {

std::string Values(long n) {
  std::string list;
  // Each value ends with ';', the last one included; for k = 100 the value written is "3.25;".
  for (long k = 0; k < n; ++k) list += std::to_string(k % 97) + ".25;";
  return list;
}

void BM_ReadBarSeriesBlock(benchmark::State& state) {
  orbisk::Session session;
  // Fields are separated by '|', and the "//" field ends the block after the colour list.
  const std::string text = "type=y|ydata=" + Values(state.range(0)) + "|colors=red;blue|//|";
  for (auto _ : state) {
    // Both the reading of the keys and the building of entries from them are timed in each
    // iteration.
    const orbisk::BarSeriesKeys keys = orbisk::ReadBarSeriesKeys(session, text, nullptr);
    benchmark::DoNotOptimize(orbisk::BuildBarEntries(keys, 0, 0, 1));
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadHeatMapBlock(benchmark::State& state) {
  orbisk::Session session;
  // DIM gives n columns and one row, matching the single RD1 row of n values.
  const std::string text = "DIM=" + std::to_string(state.range(0)) + ",1|RD1=" +
                           Values(state.range(0)) + "|// end|";
  for (auto _ : state) benchmark::DoNotOptimize(orbisk::ReadHeatMap(session, text));
  state.SetComplexityN(state.range(0));
}

void BM_BarSeriesCore(benchmark::State& state) {
  orbisk::Session session;
  // The script is parsed once outside the loop, so only the render pass is timed; the segment's
  // angle range is 0 to 100.
  orbisk::ParseGraph(session,
                     "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\n"
                     "segment=segment:1\nsegment.angledatarange=0,100\n"
                     "feature=type:barseries\nydata=" + Values(state.range(0)) + "\n//\n");
  // Unlike the other canvas benchmarks, this canvas is default-constructed rather than given a
  // 1000 by 1000 size.
  orbisk::RecordingCanvas canvas;
  canvas.Keep = false;
  for (auto _ : state) orbisk::OrbiskToBM(session, canvas);
  state.SetComplexityN(state.range(0));
}

}  // namespace

// Drawing covers 100 to 100000 bars, a tenth of the 1000 to 1000000 values used for the two
// reading benchmarks.
BENCHMARK(BM_BarSeriesCore)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReadBarSeriesBlock)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReadHeatMapBlock)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
