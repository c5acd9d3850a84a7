// Mode 201: the pasted lines as the rows of one heat map block.
#include <algorithm>

#include "import/ConvertModes.h"
#include "import/TableText.h"

namespace orbisk {
namespace {

// The answers, by their place in the heat-map dialog.
enum HeatmapAnswer {
  TargetBand, TargetSegment, CellBorder, BorderWidth, BorderColour,
  Palette, Scale, ColumnNames, RowNames, HeatmapAnswerCount
};

// What the rows hold, gathered in one pass.
struct HeatmapRows {
  float Min = 1000000000.0f;
  float Max = -1000000000.0f;
  std::size_t Fields = 0;  // of the last row read
  std::size_t Count = 0;
  std::string Names;
  std::string Data;  // the "RowData" lines
};

void ReadRow(std::string_view line, bool rowNames, HeatmapRows& rows) {
  if (rowNames) {
    rows.Names += GetArgument(line, ";");
    rows.Names += ';';
  }
  const std::string_view data = line;
  std::size_t fields = 0;
  while (!line.empty()) {
    const float value = ToFloat(ReadNumber(GetArgument(line, ";")));
    rows.Max = std::max(rows.Max, value);
    rows.Min = std::min(rows.Min, value);
    ++fields;
  }
  rows.Fields = fields;
  AppendLine(rows.Data, {"RowData", std::to_string(++rows.Count), "=", data});
}

void AppendColumnNames(std::string& out, std::string_view line, bool rowNames) {
  if (rowNames) GetArgument(line, ";");
  out += "ColumnNames=";
  while (!line.empty()) {
    out += GetArgument(line, ";");
    out += ';';
  }
  out += "\r\n";
}

// Scale and dimension. Without any data row the map gets one empty cell on
// a symmetric scale, which draws in the palette's middle colour, instead of a
// zero dimension that would stop the render.
void AppendScaleAndSize(std::string& out, std::string_view scale, const HeatmapRows& rows) {
  const bool empty = rows.Count == 0;
  if (!scale.empty()) {
    AppendLine(out, {"Scale=", scale});
  } else if (empty) {
    AppendLine(out, {"Scale=-1,1"});
  } else {
    AppendLine(out, {"Scale=", GeneralNumberText(rows.Min), ",", GeneralNumberText(rows.Max)});
  }
  if (empty) {
    AppendLine(out, {"Dimension=1,1"});
  } else {
    AppendLine(out, {"Dimension=", std::to_string(rows.Fields), ",", std::to_string(rows.Count)});
  }
}

}  // namespace

std::string ConvertHeatmap(std::string_view pasted, std::span<const std::string> answers) {
  std::string a[HeatmapAnswerCount];
  for (std::size_t n = 0; n < HeatmapAnswerCount && n < answers.size(); ++n) a[n] = answers[n];
  const bool cellBorder = BeginsYes(a[CellBorder]);
  const bool rowNames = BeginsYes(a[RowNames]);
  std::string table(pasted);
  std::replace(table.begin(), table.end(), '\t', ';');
  std::string_view text = table;
  std::string out;
  if (!a[TargetBand].empty()) AppendLine(out, {"Band=Band:", LowerAscii(a[TargetBand])});
  if (!a[TargetSegment].empty()) AppendLine(out, {"Segment=Segment:", a[TargetSegment]});
  AppendLine(out, {"Feature=Type:heatmap"});
  if (cellBorder && !a[BorderColour].empty()) AppendLine(out, {"pen.color=", a[BorderColour]});
  if (cellBorder && !a[BorderWidth].empty()) AppendLine(out, {"pen.width=", a[BorderWidth]});
  if (BeginsYes(a[ColumnNames])) AppendColumnNames(out, GetArgument(text, "\n"), rowNames);
  HeatmapRows rows;
  // Sized once: each row line adds its key and number to the row's text.
  rows.Data.reserve(text.size() + 24 * static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') + 1));
  ForEachLine(text, [&](std::string_view line) {
    if (!line.empty()) ReadRow(line, rowNames, rows);
  });
  out.reserve(out.size() + rows.Names.size() + rows.Data.size() + 512);
  AppendLine(out, {"Palette=", a[Palette].empty() ? "Green,Black,Red" : a[Palette]});
  if (cellBorder) AppendLine(out, {"Cellborder=", a[CellBorder]});
  AppendScaleAndSize(out, a[Scale], rows);
  if (!rows.Names.empty()) AppendLine(out, {"RowNames=", rows.Names});
  out += rows.Data;
  out += "// end of heatmap";
  if (rows.Count == 0) out.insert(0, "# the pasted table holds no data rows: one empty cell\r\n");
  return out;
}

}  // namespace orbisk
