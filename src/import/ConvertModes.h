#pragma once
// The conversion modes, each from the pasted text (CR already removed) and
// its answers to script text. Called through ConvertPastedTable.
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace orbisk {

inline constexpr std::string_view DefaultSeriesColours = "maroon,green,blue,red,lime,aqua";

// Modes 1 to 3: data lists.
std::string ConvertOneRow(std::string_view text);
std::string ConvertColumnsToRows(std::string_view text);
std::string ConvertRowsToRows(std::string_view text);

// Modes 4 and 5: XY series blocks.
std::string ConvertXYSeries(std::string_view text, std::string_view colours);
std::string ConvertSegmentXYSeries(std::string_view text, std::string_view colours);

// Modes 10 to 13: bar series of column statistics.
struct BarAnswers {
  bool Names = false;       // the first line holds the column names
  bool SegmentIDs = false;  // the first field of each line is a segment number
  std::string_view Colours;
};
std::string ConvertBarStatistics(int mode, std::string_view text, const BarAnswers& answers);

// Mode 201: heat map; nine answers.
std::string ConvertHeatmap(std::string_view text, std::span<const std::string> answers);
// The same text handed to `write` in pieces after a first pass over the rows.
void WriteHeatmap(std::string_view text, std::span<const std::string> answers,
                  const std::function<void(std::string_view)>& write);

// Mode 301: BEDPE lines to connectors.
std::string ConvertBedpe(std::string_view text);

}  // namespace orbisk
