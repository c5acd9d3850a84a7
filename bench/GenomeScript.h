#pragma once
// The genome-scale script the genome benchmarks draw, from the file named by
// ORBISK_GENOME (written by bench/genome/genome.py); without it they skip.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace orbisk::bench {

inline const std::string& GenomeScript() {
  static const std::string text = [] {
    const char* path = std::getenv("ORBISK_GENOME");
    if (path == nullptr) return std::string();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }();
  return text;
}

// True (and the benchmark marked skipped) when there is no script.
inline bool NoGenomeScript(benchmark::State& state) {
  if (!GenomeScript().empty()) return false;
  state.SkipWithError("set ORBISK_GENOME to a script written by bench/genome/genome.py");
  return true;
}

}  // namespace orbisk::bench
