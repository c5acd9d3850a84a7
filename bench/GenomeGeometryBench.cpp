// The genome-scale plot drawn on a canvas that only counts calls: the render
// pass's outline geometry (connector outlines, sectors, curve walks) apart
// from the rasterising that BM_GenomeDraw includes.
#include <benchmark/benchmark.h>

#include "GenomeScript.h"
#include "canvas/RecordingCanvas.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace {

using orbisk::bench::GenomeScript;
using orbisk::bench::NoGenomeScript;

void BM_GenomeGeometryCounted(benchmark::State& state) {
  if (NoGenomeScript(state)) return;
  orbisk::Session session;
  orbisk::ParseGraph(session, GenomeScript());
  orbisk::RecordingCanvas canvas(session.Picture.Width, session.Picture.Height);
  canvas.Keep = false;
  for (auto _ : state) orbisk::OrbiskToBM(session, canvas);
}

}  // namespace

BENCHMARK(BM_GenomeGeometryCounted)->Unit(benchmark::kMillisecond);
