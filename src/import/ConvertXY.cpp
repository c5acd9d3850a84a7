// Modes 4 and 5: XY series blocks, one per pasted Y column.
#include <array>

#include "import/ConvertModes.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

// The next colour of the list; "black" once the list is used up.
std::string_view NextColour(std::string_view& colours) {
  // GetArgument takes the next ","-separated colour and shortens the list, so every series after
  // the last listed colour is black.
  if (colours.empty()) return "black";
  return GetArgument(colours, ",");
}

// $1 to $4 are script defines. In mode 5, AppendSegmentHeader writes them above the blocks.
void AppendXYBlock(std::string& out, std::string_view colour, std::string_view xList,
                   std::string_view yList) {
  AppendLine(out, {"feature=type:xyseries"});
  AppendLine(out, {"YScale=$1,$2"});
  AppendLine(out, {"line.show=$3"});
  AppendLine(out, {"marker.show=$4"});
  AppendLine(out, {"pen.color=", colour});
  AppendLine(out, {"marker.pen.color=", colour});
  AppendLine(out, {"marker.brush.color=", colour});
  AppendLine(out, {"xdata=", xList});
  AppendLine(out, {"Ydata=", yList});
  AppendLine(out, {"//"});
  AppendLine(out, {"#"});
}

// Column 1 holds the X list; every further non-empty column one series.
void AppendSeriesOfColumns(std::string& out, const ColumnLists& columns, std::string_view& colours) {
  // The count starts at 1 because column 0 is the X list. `colours` is passed by reference, so in
  // mode 5 the colours continue across segments instead of restarting.
  for (std::size_t n = 1; n < MaxTableColumns; ++n)
    if (!columns[n].empty()) AppendXYBlock(out, NextColour(colours), columns[0], columns[n]);
}

// About the size of the blocks of one segment: each repeats the X list.
std::size_t SeriesBytes(const ColumnLists& columns) {
  // Per series, the X and Y lists plus 300 bytes for the fixed lines; this is only a reservation,
  // so a low guess costs a reallocation, not correctness.
  std::size_t bytes = 32;
  for (std::size_t n = 1; n < MaxTableColumns; ++n)
    if (!columns[n].empty()) bytes += columns[0].size() + columns[n].size() + 300;
  return bytes;
}

void AppendSegmentHeader(std::string& out) {
  AppendLine(out, {"#"});
  AppendLine(out, {"# transformed pasted data ", std::string(48, '#')});
  AppendLine(out, {"#"});
  AppendLine(out, {"# define lower y-scaling value for following data"});
  AppendLine(out, {"define=$1:-5"});
  AppendLine(out, {"# define higher y-scaling value for following data"});
  AppendLine(out, {"define=$2:5"});
  AppendLine(out, {"#define: show/hide connecting lines between data points"});
  AppendLine(out, {"define=$3:false"});
  AppendLine(out, {"#define: show hide marker for data points"});
  AppendLine(out, {"define=$4:true;"});
  AppendLine(out, {"#"});
}

}  // namespace

std::string ConvertXYSeries(std::string_view text, std::string_view colours) {
  ColumnLists columns;
  FillColumnLists(text, {&columns, 1}, false);
  std::string out;
  out.reserve(SeriesBytes(columns));
  // Mode 4 writes a single segment line with no define header.
  AppendLine(out, {"segment=segment:n"});
  AppendSeriesOfColumns(out, columns, colours);
  return out;
}

std::string ConvertSegmentXYSeries(std::string_view text, std::string_view colours) {
  SegmentTable segments;
  FillColumnLists(text, segments, true);
  std::string out;
  // The extra 1000 bytes cover the header and the segment lines.
  std::size_t bytes = 1000;
  for (const ColumnLists& columns : segments) bytes += SeriesBytes(columns);
  out.reserve(bytes);
  AppendSegmentHeader(out);
  // Segments are numbered from 1 and stored from index 0. A segment whose X column is empty is
  // skipped together with its Y columns.
  for (int s = 1; s <= MaxPastedSegment; ++s) {
    const ColumnLists& columns = segments[s - 1];
    if (columns[0].empty()) continue;
    AppendLine(out, {"segment=segment:", std::to_string(s)});
    AppendSeriesOfColumns(out, columns, colours);
  }
  return out;
}

}  // namespace orbisk
