/*
 * Suggests a track style from the first data row of a file and writes the track block for it.
 * FirstDataRow reads through DataLines, passing over comment and header lines. GuessTrackStyle
 * then decides from the number of fields and which of them read as positions or values.
 */
#include "genome/TrackGuess.h"

#include <cstdint>
#include <vector>

#include "genome/DataFile.h"
#include "genome/GenomeText.h"

namespace orbisk {
namespace {

bool IsPosition(std::string_view field) {
  std::int64_t ignored = 0;
  return ReadPosition(field, ignored);
}

bool IsValue(std::string_view field) {
  double ignored = 0;
  return ReadValue(field, ignored);
}

}  // namespace

std::string_view GuessTrackStyle(std::string_view firstRow) {
  std::vector<std::string_view> f;
  SplitFields(firstRow, f);
  if (f.empty()) return "histogram";
  // Karyotype rows are recognised before any column counting, since a "chr -" row has seven fields
  // and would otherwise be judged on its fourth.
  if (f[0] == "band" || (f[0] == "chr" && f.size() > 1 && f[1] == "-")) return "tiles";
  if (f.size() < 4) return "tiles";
  // For example, "chr1 100 200 chr2 300 400" has a name in field four and positions in fields five
  // and six, which makes it "links".
  if (f.size() >= 6 && !IsValue(f[3]) && IsPosition(f[4]) && IsPosition(f[5])) return "links";
  return IsValue(f[3]) ? "histogram" : "text";
}

std::string FirstDataRow(const std::string& path, IncludeSource* host) {
  DataLines lines;
  std::string error;
  if (!lines.Open(path, host, error)) return {};
  std::string_view line;
  while (lines.Next(line))
    if (!IsNoDataLine(line)) return std::string(line);
  return {};
}

std::string TrackBlockText(std::string_view name, std::string_view style) {
  std::string text = "feature=type:track\nfile=";
  text.append(name).append("\nstyle=").append(style).append("\n//\n");
  return text;
}

}  // namespace orbisk
