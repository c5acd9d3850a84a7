// XY series and connectors drawn on the real 1000 x 1000 picture through the
// Qt canvas and the render pass, at growing counts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/Orbisk.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"

namespace {

// One band of 24 segments with the angle data range 0..1000 each, like the
// chromosomes of a genome plot.
orbisk::Session Segments() {
  orbisk::Session session;
  orbisk::ParseGraph(session,
                     "qx-orbisk\ngraph.arc=360\ngraph.bandnum=1\nband=band:1\n"
                     "band.segmentnumber=24\nsegment=segment:all\n"
                     "segment.angledatarange=0,1000\n");
  return session;
}

void AddBlock(orbisk::Session& session, std::int32_t itype, std::string list) {
  orbisk::NewIndicator feature;
  feature.IType = itype;
  feature.BColor = 0x4A6AFB;
  feature.PColor = 0x4A6AFB;
  feature.PenWidth = 1;
  feature.List = std::move(list);
  orbisk::AddIndicator(session.Graph, 1, 1, feature, nullptr);
}

void Render(benchmark::State& state, orbisk::Session& session) {
  orbisk::Picture picture(1000, 1000);
  std::unique_ptr<orbisk::QtCanvas> canvas = picture.MakeCanvas();
  for (auto _ : state) orbisk::OrbiskToBM(session, *canvas);
  state.SetComplexityN(state.range(0));
}

// One scatter of n points with small markers, as a genome plot draws them.
void BM_XYPointsOnPicture(benchmark::State& state) {
  orbisk::Session session = Segments();
  const auto n = state.range(0);
  std::string x = "xdata=", y = "ydata=";
  for (std::int64_t k = 0; k < n; ++k) {
    x += std::to_string(k * 1000 / n) + ";";
    y += std::to_string((k * 7919) % 200 - 100) + ";";
  }
  AddBlock(session, orbisk::ITypeXYSeries,
           "line.show=false|marker.size=2|yscale=-100,100|" + x + "|" + y + "|//|");
  Render(state, session);
}

// n parabolic connectors between stretches of the 24 segments.
void BM_ParabolicConnectorsOnPicture(benchmark::State& state) {
  orbisk::Session session = Segments();
  const auto n = state.range(0);
  for (std::int64_t k = 0; k < n; ++k) {
    const std::int64_t from = 1 + k % 24, to = 1 + (k * 7 + 5) % 24;
    const std::int64_t start = 1 + (k * 37) % 900;
    AddBlock(session, orbisk::ITypeConnector,
             "source=1," + std::to_string(from) + "," + std::to_string(start) + "," +
                 std::to_string(start + 50) + "|target=1," + std::to_string(to) + "," +
                 std::to_string(start) + "," + std::to_string(start + 80) +
                 "|anchordistance=-1|//|");
  }
  Render(state, session);
}

}  // namespace

BENCHMARK(BM_XYPointsOnPicture)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ParabolicConnectorsOnPicture)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
