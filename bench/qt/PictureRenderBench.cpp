// Render-pass cost on the real raster picture: 1000 x 1000 pixels through the
// Qt canvas, 1 to 10^4 segments in one band, and the export smoothing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "raster/Antialiasing.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"

namespace {

void BM_RenderSegmentsOnPicture(benchmark::State& state) {
  orbisk::Session session;
  // One band cut into range(0) segments with a red-to-blue gradient; a count of 100 yields the
  // line band.segmentnumber=100.
  orbisk::ParseGraph(session, "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=" +
                                  std::to_string(state.range(0)) +
                                  "\n"
                                  "segment.colorgradient=rgb(255,0,0),rgb(0,0,255)");
  orbisk::Picture picture(1000, 1000);
  std::unique_ptr<orbisk::QtCanvas> canvas = picture.MakeCanvas();
  // The script is parsed and the canvas made once, so each iteration times only the pass.
  for (auto _ : state) orbisk::OrbiskToBM(session, *canvas);
  state.SetComplexityN(state.range(0));
}

void BM_Antialiasing(benchmark::State& state) {
  orbisk::Picture picture(1000, 1000);
  // Nothing is drawn first, so the smoothing runs over the pixels of a freshly made picture.
  for (auto _ : state) orbisk::Antialiasing(picture.Pixels());
}

}  // namespace

// Runs at 1, 10, 100, 1000 and 10000 segments.
BENCHMARK(BM_RenderSegmentsOnPicture)
    ->RangeMultiplier(10)
    ->Range(1, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_Antialiasing)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Qt needs a platform plugin before QGuiApplication is built; offscreen is set only when the
  // variable is empty, so a caller's choice stands and runs need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
