// Conversion cost against table size: 10^4 to 10^6 pasted lines for the
// connector, column, segment-series, bar-statistics and heat-map modes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "import/Conversion.h"

namespace {

// BEDPE lines as a genome browser exports them (CR LF, a few extra fields).
std::string BedpeTable(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(i);
    s += "chr" + std::to_string(i % 22 + 1) + "\t" + n + "00\t" + n + "50\t" +
         (i % 23 == 0 ? std::string("X") : std::to_string(i % 22 + 1)) + "\t" + n + "70\t" + n +
         "90\tpair" + n + "\t60\r\n";
  }
  return s;
}

// Segment number, then ten numeric columns.
std::string NumberTable(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i) {
    s += std::to_string(i % 50 + 1);
    for (int c = 0; c < 10; ++c) s += "\t" + std::to_string((i * 7 + c * 13) % 1000) + ".25";
    s += "\r\n";
  }
  return s;
}

void RunMode(benchmark::State& state, int mode, const std::string& table,
             const std::vector<std::string>& answers) {
  std::size_t out = 0;
  for (auto _ : state) {
    const std::string script = orbisk::ConvertPastedTable(mode, table, answers);
    out = script.size();
    benchmark::DoNotOptimize(script.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * table.size()));
  state.counters["out_MB"] = static_cast<double>(out) / 1e6;
}

void BM_ConvertBedpe(benchmark::State& state) {
  RunMode(state, 301, BedpeTable(static_cast<int>(state.range(0))), {});
}

void BM_ConvertColumns(benchmark::State& state) {
  RunMode(state, 2, NumberTable(static_cast<int>(state.range(0))), {});
}

void BM_ConvertSegmentSeries(benchmark::State& state) {
  RunMode(state, 5, NumberTable(static_cast<int>(state.range(0))), {});
}

// Statistics read at most 1000 values a column; the splitting stays linear.
void BM_ConvertBoxWhisker(benchmark::State& state) {
  RunMode(state, 13, NumberTable(static_cast<int>(state.range(0))), {"no", "yes", ""});
}

void BM_ConvertHeatmap(benchmark::State& state) {
  RunMode(state, 201, NumberTable(static_cast<int>(state.range(0))), {});
}

}  // namespace

#define ORBISK_CONVERT_BENCH(name)                                                     \
  BENCHMARK(name)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond) \
      ->Complexity(benchmark::oN)

ORBISK_CONVERT_BENCH(BM_ConvertBedpe);
ORBISK_CONVERT_BENCH(BM_ConvertColumns);
ORBISK_CONVERT_BENCH(BM_ConvertSegmentSeries);
ORBISK_CONVERT_BENCH(BM_ConvertBoxWhisker);
ORBISK_CONVERT_BENCH(BM_ConvertHeatmap);
