// Decoding cost against file size (1, 10, 100 MB): a UTF-8 script with CR LF
// line ends, and the same lines with one Windows-1252 byte, which sends the
// whole text through the code-page table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "model/TextDecode.h"

namespace {

std::string ScriptBytes(std::int64_t size, bool legacy) {
  std::string s = "QX-Orbisk_v1.00a\r\n";
  const std::string line = legacy ? "feature=type:text;10,50,caf\xE9\r\n"
                                  : "feature=type:text;10,50,caf\xC3\xA9\r\n";
  s.reserve(static_cast<std::size_t>(size) + line.size());
  while (static_cast<std::int64_t>(s.size()) < size) s += line;
  return s;
}

void Decode(benchmark::State& state, bool legacy) {
  const std::string bytes = ScriptBytes(state.range(0) << 20, legacy);
  for (auto _ : state) benchmark::DoNotOptimize(orbisk::DecodeScriptText(bytes));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// In place, as orbisk-render decodes the file it has read: no second copy.
void BM_DecodeUtf8CrLfInPlace(benchmark::State& state) {
  const std::string bytes = ScriptBytes(state.range(0) << 20, false);
  std::string text;
  for (auto _ : state) {
    state.PauseTiming();
    text.assign(bytes);
    state.ResumeTiming();
    orbisk::DecodeScriptTextInPlace(text);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_DecodeUtf8CrLf(benchmark::State& state) { Decode(state, false); }
void BM_DecodeWindows1252(benchmark::State& state) { Decode(state, true); }

}  // namespace

// The argument is the size in MB.
BENCHMARK(BM_DecodeUtf8CrLf)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DecodeUtf8CrLfInPlace)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DecodeWindows1252)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
