// Mode 301: BEDPE lines (chrom1, start1, end1, chrom2, start2, end2, ...) to
// line connectors from band 1, segment 25 to the segment of chrom2.
#include "import/ConvertModes.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

// The segment of a chromosome name: its number, 23 for X, 24 for Y, 0 when
// the name does not begin with a number.
std::int32_t ChromosomeSegment(std::string_view name) {
  if (name == "x" || name == "X") return 23;
  if (name == "y" || name == "Y") return 24;
  return ReadInt(name);
}

template <class Out>
void AppendConnector(Out& out, std::string_view line) {
  GetArgument(line, "\t");  // chrom1
  const std::string_view start1 = GetArgument(line, "\t");
  GetArgument(line, "\t");  // end1
  const std::int32_t segment = ChromosomeSegment(GetArgument(line, "\t"));
  if (segment == 0) return;
  const std::string_view start2 = GetArgument(line, "\t");
  AppendLine(out, {"feature=type:connector"});
  AppendLine(out, {"type=line"});
  AppendLine(out, {"source=1,25,", start1});
  AppendLine(out, {"target=1,", std::to_string(segment), ",", start2});
  AppendLine(out, {"//"});
}

}  // namespace

std::string ConvertBedpe(std::string_view text) {
  return WrittenOnce([text](auto& out) {
    ForEachLine(text, [&](std::string_view line) {
      if (!line.empty() && line[0] != '#') AppendConnector(out, line);
    });
  });
}

}  // namespace orbisk
