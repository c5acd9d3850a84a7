// Data tracks on the real raster picture (1000 x 1000 through the Qt canvas):
// a heat map of 10^2 to 10^5 cells and a bar series of 10^2 to 10^5 bars,
// each render reading its block anew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"

namespace {

constexpr const char* OneSegment =
    "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\nsegment=segment:1\n"
    "segment.angledatarange=0,100\nsegment.radiusdatarange=0,100\n";

void RenderLoop(benchmark::State& state, const std::string& script) {
  orbisk::Session session;
  orbisk::ParseGraph(session, script);
  orbisk::Picture picture(1000, 1000);
  std::unique_ptr<orbisk::QtCanvas> canvas = picture.MakeCanvas();
  for (auto _ : state) orbisk::OrbiskToBM(session, *canvas);
  state.SetComplexityN(state.range(0));
}

// Up to 100 rings, the cells spread over as many columns as needed.
void BM_HeatMapOnPicture(benchmark::State& state) {
  const auto cells = static_cast<long>(state.range(0));
  const long rows = std::min(cells, 100L), columns = cells / rows;
  std::string script = std::string(OneSegment) +
                       "feature=type:heatmap\nPalette=Blue,White,Red\nScale=-3,3\nDimension=" +
                       std::to_string(columns) + "," + std::to_string(rows) + "\n";
  for (long y = 1; y <= rows; ++y) {
    script += "RowData" + std::to_string(y) + "=";
    for (long x = 0; x < columns; ++x) script += std::to_string((x + y) % 7 - 3) + ";";
    script += "\n";
  }
  RenderLoop(state, script + "// end of heatmap\n");
}

void BM_BarSeriesOnPicture(benchmark::State& state) {
  std::string script = std::string(OneSegment) + "feature=type:barseries\nydata=";
  for (long k = 0; k < state.range(0); ++k) script += std::to_string(k % 50 - 10) + ".5;";
  RenderLoop(state, script + "\nyerror=1;2;3\ncolors=red;green;blue\n//\n");
}

}  // namespace

BENCHMARK(BM_HeatMapOnPicture)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BarSeriesOnPicture)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
