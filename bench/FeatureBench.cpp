// Feature lines, block collection and the script writer against size:
// 10^3 to 10^6 marker lines (with their log lines), block data lines and
// stored features written back.
#include <benchmark/benchmark.h>

#include <string>

#include "model/LogSink.h"
#include "model/Session.h"
#include "script/ParseGraph.h"
#include "script/SaveScript.h"

namespace {

// Shared head of all three scripts: the version line and a layout with one band and one segment
// selected, so each script differs only in its feature lines.
const char* const Layout = "QX-Orbisk_v1.00a\ngraph.bandnum=2\nband=band:1\nsegment=segment:1\n";

std::string MarkerScript(int lines) {
  std::string s = Layout;
  s += "feature=type:marker;symbol:tri\n";
  for (int i = 0; i < lines; ++i)
    s += "feature=" + std::to_string(i % 1000) + "," + std::to_string(i % 97) + ".5,3\n";
  return s;
}

std::string BlockScript(int lines) {
  std::string s = Layout;
  s += "feature=type:barseries\n";
  // Each data line is padded with two spaces on both sides, and the block is closed by the
  // trailing "//" line; for i = 5 the line is "  YData=5;2;3  ".
  for (int i = 0; i < lines; ++i) s += "  YData=" + std::to_string(i) + ";2;3  \n";
  return s + "//\n";
}

// Every kind of feature in turn, n in all.
std::string MixedScript(int features) {
  std::string s = Layout;
  s += "font=face:arial;size:12\n";
  const char* const kinds[] = {
      "feature=type:marker;12.5,33.3333,4\n", "feature=type:segment;1,2.25,0,70\n",
      "feature=type:line;1,2;3,4.5;6,7\n",    "feature=type:text;5,50,a label\n",
      "feature=type:arc;10,20,30\n",          "feature=type:radius;15,0,100\n",
      "feature=type:xyseries\nydata=1;2;3\n//\n"};
  // The seven kinds repeat in turn, so each one appears about n/7 times; the xyseries entry spans
  // three lines, so the script has more lines than features.
  for (int i = 0; i < features; ++i) s += kinds[i % 7];
  return s;
}

void BM_ReadMarkerLines(benchmark::State& state) {
  const std::string script = MarkerScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new session and log in every iteration keep each parse starting empty, so their
    // construction is timed as well; the log sits in the same scope so it outlives the parse that
    // writes to it.
    orbisk::Session session;
    orbisk::StringLog log;
    session.Log = &log;
    benchmark::DoNotOptimize(orbisk::ParseGraph(session, script));
  }
  state.SetComplexityN(state.range(0));
}

void BM_ReadBlockLines(benchmark::State& state) {
  const std::string script = BlockScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // No log is attached here, unlike the marker benchmark.
    orbisk::Session session;
    benchmark::DoNotOptimize(orbisk::ParseGraph(session, script));
  }
  state.SetComplexityN(state.range(0));
}

void BM_SaveScript(benchmark::State& state) {
  orbisk::Session session;
  // The parse runs once, outside the timed loop, so only the writing is measured.
  orbisk::ParseGraph(session, MixedScript(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(orbisk::SaveScript(session));
  state.SetComplexityN(state.range(0));
}

}  // namespace

// Multiplier 10 gives sizes 1000, 10000, 100000 and 1000000, and oN fits a linear cost to them.
BENCHMARK(BM_ReadMarkerLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ReadBlockLines)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_SaveScript)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
