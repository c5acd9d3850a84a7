// Reading cost of variables and flow control against script size: pasting
// into every line, pushes and pops, and a goto over every line to a missing
// label (10^3 to 10^6 lines).
#include <benchmark/benchmark.h>

#include <string>

#include "model/Session.h"
#include "script/ParseGraph.h"

namespace {

// The head lines follow the version line, then `line` is appended `lines` times; each string
// passed in carries its own newline.
std::string Script(int lines, const char* head, const char* line) {
  std::string s = std::string("QX-Orbisk_v1.00a\n") + head;
  for (int i = 0; i < lines; ++i) s += line;
  return s;
}

void Read(benchmark::State& state, const std::string& script) {
  for (auto _ : state) {
    orbisk::Session session;
    benchmark::DoNotOptimize(orbisk::ParseGraph(session, script));
  }
  state.SetComplexityN(state.range(0));
}

void BM_PasteIntoEveryLine(benchmark::State& state) {
  // $1 and $2 are defined once in the head, and every body line uses both, so the substitution
  // cost grows with the line count.
  Read(state, Script(static_cast<int>(state.range(0)), "define=$1:pen\ndefine=$2:2.5\n",
                     "$1.width=$2\n"));
}

void BM_PushAndPop(benchmark::State& state) {
  // Each repetition adds two lines, a push and a pop, so the body has 2n lines.
  Read(state, Script(static_cast<int>(state.range(0)), "define=$1:a\nvariables.name=set\n",
                     "variables.push\nvariables.pop\n"));
}

void BM_GotoAMissingLabel(benchmark::State& state) {
  // The goto in the head names a label that no line defines, and every body line is a label with a
  // different name, so each one is passed over.
  Read(state, Script(static_cast<int>(state.range(0)), "goto=nowhere\n",
                     "label=somewhere else\n"));
}

}  // namespace

// Each benchmark runs at 1000, 10000, 100000 and 1000000 repetitions.
BENCHMARK(BM_PasteIntoEveryLine)->RangeMultiplier(10)->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PushAndPop)->RangeMultiplier(10)->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_GotoAMissingLabel)->RangeMultiplier(10)->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
