// Reading cost against script size: layout lines of every kind the reader
// knows, 10^3 to 10^6 of them.
#include <benchmark/benchmark.h>

#include <string>

#include "model/Session.h"
#include "script/ParseGraph.h"

namespace {

std::string LayoutScript(int lines) {
  // The head sets ten bands of twenty segments before the body lines start, so the band and
  // segment numbers 1 to 10 chosen in the body lines exist.
  std::string s = "QX-Orbisk_v1.00a\ngraph.bandnum=10\nband=band:all\nband.segmentnumber=20\n";
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i % 10 + 1);
    // The remainder i % 8 picks the kind and n cycles from 1 to 10; for i = 13 the line is case 5
    // with n = 4, giving "Graph.InBorder=24".
    switch (i % 8) {
      case 0: s += "band=band:" + n; break;
      case 1: s += "band.color=rgb(" + n + ",20,30)"; break;
      case 2: s += "segment=segment:" + n; break;
      case 3: s += "segment.arc=10," + n; break;
      case 4: s += "segment.radiusdatarange=0," + n + ".5"; break;
      case 5: s += "Graph.InBorder=2" + n; break;
      case 6: s += "pen.color=red"; break;
      default: s += "# a comment line"; break;
    }
    s += '\n';
  }
  return s;
}

void BM_ReadLayoutLines(benchmark::State& state) {
  const std::string script = LayoutScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh session in every iteration keeps one parse from seeing the state left by the
    // previous one.
    orbisk::Session session;
    benchmark::DoNotOptimize(orbisk::ParseGraph(session, script));
  }
  state.SetComplexityN(state.range(0));
  // Bytes processed are iterations times script size, so the report also shows throughput.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}

// The same reading with its problems recorded: the checks of every number,
// colour and selection on the way.
void BM_ReadLayoutLinesNoted(benchmark::State& state) {
  const std::string script = LayoutScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    orbisk::Session session;
    orbisk::ProblemList problems;
    // The problem list lives in the same scope as the parse that fills it; comparing this run with
    // BM_ReadLayoutLines gives the cost of recording the checks.
    session.Problems = &problems;
    benchmark::DoNotOptimize(orbisk::ParseGraph(session, script));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * script.size()));
}

}  // namespace

// The order of registration sets the order of the runs, so the noted reading runs first.
BENCHMARK(BM_ReadLayoutLinesNoted)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_ReadLayoutLines)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
