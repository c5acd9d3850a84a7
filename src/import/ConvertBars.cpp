// Modes 10 to 13: one bar per pasted column, summarised by a statistic.
#include <vector>

#include "import/ConvertModes.h"
#include "import/StatPack.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

// Values one column contributes, slot 0 included.
constexpr std::size_t ValueSlots = 1000;

// The statistic lines of one bar series, filled column by column.
struct StatisticLines {
  std::vector<std::string> Lines;
  explicit StatisticLines(int mode) {
    if (mode == 13) {
      Lines = {"ydata=", "ydata2=", "Whisker1=", "Whisker2="};
    } else {
      Lines = {"ydata=", "yerror="};
    }
  }
  void Add(std::initializer_list<float> values) {
    std::size_t n = 0;
    for (const float v : values) {
      Lines[n] += StatisticText(v);
      Lines[n++] += ';';
    }
  }
};

// Reads the valid numbers of a column list into `buffer` from slot `first`
// until the slots run out; returns how many were read.
std::size_t ReadColumn(std::string_view list, std::vector<float>& buffer, std::size_t first) {
  std::size_t slot = first;
  while (!list.empty() && slot < ValueSlots) {
    float value = 0;
    if (ReadTableNumber(GetArgument(list, ";"), value)) buffer[slot++] = value;
  }
  return slot - first;
}

void AddStatistics(int mode, std::span<float> buffer, std::size_t count, StatisticLines& lines) {
  if (mode == 10 || mode == 11) {
    const std::span<const float> values = buffer.first(count);
    const MeanAndDeviation m = MeanStdDev(values);
    lines.Add({m.Mean, mode == 10 ? m.StdDev : StandardError(values)});
    return;
  }
  BoxWhiskerValues box;
  if (mode == 13) box = {.B1 = 0.25f, .B2 = 0.75f, .W1 = 0.05f, .W2 = 0.95f};
  BoxWhisker(buffer, static_cast<std::int32_t>(count), box);
  if (mode == 12) {
    lines.Add({box.Median, box.Mad});
  } else {
    lines.Add({box.B1, box.B2, box.W1, box.W2});
  }
}

// A column without a single number still gets its bar, written as 0, so that
// the later columns keep their places under the names; a comment says so.
void AddZeroBar(int mode, StatisticLines& lines) {
  if (mode == 13) {
    lines.Add({0, 0, 0, 0});
  } else {
    lines.Add({0, 0});
  }
}

// The bar series reads its colours as a ";" list, while the answer (and its
// default) separates them by ","; commas outside brackets become ";", so
// "rgb(1,2,3)" stays one colour.
std::string BarColourList(std::string_view answer) {
  std::string list(answer);
  int depth = 0;
  for (char& c : list) {
    depth += c == '(' ? 1 : (c == ')' && depth > 0 ? -1 : 0);
    if (c == ',' && depth == 0) c = ';';
  }
  return list;
}

void AppendSegment(std::string& out, int mode, int segment, const ColumnLists& columns,
                   std::string_view names, const BarAnswers& answers) {
  std::vector<float> buffer(ValueSlots);
  StatisticLines lines(mode);
  const std::size_t first = mode == 10 || mode == 11 ? 0 : 1;
  for (std::size_t n = 0; n < MaxTableColumns; ++n) {
    if (columns[n].empty()) continue;
    const std::size_t count = ReadColumn(columns[n], buffer, first);
    if (count > 0) {
      AddStatistics(mode, buffer, count, lines);
    } else {
      const std::string where = answers.SegmentIDs ? " of segment " + std::to_string(segment) : "";
      AppendLine(out, {"# column ", std::to_string(n + 1), where,
                       " holds no number: its bar is written as 0"});
      AddZeroBar(mode, lines);
    }
  }
  if (answers.SegmentIDs) AppendLine(out, {"Segment=segment:", std::to_string(segment)});
  AppendLine(out, {"feature=type:barseries"});
  if (!names.empty()) AppendLine(out, {"names=", names});
  if (!answers.Colours.empty()) AppendLine(out, {"colors=", BarColourList(answers.Colours)});
  for (const std::string& line : lines.Lines) AppendLine(out, {line});
  AppendLine(out, {"//"});
  AppendLine(out, {"#"});
}

// The names line: TABs become ";", and with segment numbers the first name
// (that of the number column) goes.
std::string NamesOf(std::string_view line, bool segmentIDs) {
  std::string names = ConvertOneRow(line);
  if (segmentIDs) {
    std::string_view rest = names;
    GetArgument(rest, ";");
    names = std::string(rest);
  }
  return names;
}

}  // namespace

std::string ConvertBarStatistics(int mode, std::string_view text, const BarAnswers& answers) {
  std::string names;
  if (answers.Names) names = NamesOf(GetArgument(text, "\n"), answers.SegmentIDs);
  SegmentTable segments;
  FillColumnLists(text, segments, answers.SegmentIDs);
  std::string out;
  AppendLine(out, {"#"});
  AppendLine(out, {"# bar series computed from pasted data ", std::string(28, '#')});
  AppendLine(out, {"#"});
  for (int s = 1; s <= MaxPastedSegment; ++s)
    if (!segments[s - 1][0].empty()) AppendSegment(out, mode, s, segments[s - 1], names, answers);
  return out;
}

}  // namespace orbisk
