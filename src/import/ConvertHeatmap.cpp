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

// What the rows hold, gathered in a first pass.
struct HeatmapRows {
  float Min = 1000000000.0f;
  float Max = -1000000000.0f;
  std::size_t Fields = 0;  // of the last row read
  std::size_t Count = 0;
};

// Fields are separated by ";" or TAB, as if every TAB had been a ";".
std::string_view NextField(std::string_view& line) {
  const std::size_t end = line.find_first_of(";\t");
  const std::string_view field = line.substr(0, end);
  line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
  return field;
}

void ScanRow(std::string_view line, bool rowNames, HeatmapRows& rows) {
  if (rowNames) NextField(line);
  std::size_t fields = 0;
  while (!line.empty()) {
    const float value = ToFloat(ReadNumber(NextField(line)));
    rows.Max = std::max(rows.Max, value);
    rows.Min = std::min(rows.Min, value);
    ++fields;
  }
  rows.Fields = fields;
  ++rows.Count;
}

template <class Out>
void AppendRowNames(Out& out, std::string_view text) {
  out += "RowNames=";
  ForEachLine(text, [&](std::string_view line) {
    if (line.empty()) return;
    out += NextField(line);
    out += ';';
  });
  out += "\r\n";
}

// A row as its "RowData" line, TABs as ";".
void AppendRowData(ByteCount& out, std::string_view line, std::size_t row) {
  AppendLine(out, {"RowData", std::to_string(row), "=", line});
}
void AppendRowData(std::string& out, std::string_view line, std::size_t row) {
  const std::size_t start = out.size() + 8 + std::to_string(row).size();
  AppendLine(out, {"RowData", std::to_string(row), "=", line});
  std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\t', ';');
}
void AppendRowData(PiecewiseOut& out, std::string_view line, std::size_t row) {
  AppendRowData(out.Text(), line, row);
  out.Flushed();
}

template <class Out>
void AppendColumnNames(Out& out, std::string_view line, bool rowNames) {
  if (rowNames) NextField(line);
  out += "ColumnNames=";
  while (!line.empty()) {
    out += NextField(line);
    out += ';';
  }
  out += "\r\n";
}

// Scale and dimension. Without any data row the map gets one empty cell on
// a symmetric scale, which draws in the palette's middle colour, instead of a
// zero dimension that would stop the render.
template <class Out>
void AppendScaleAndSize(Out& out, std::string_view scale, const HeatmapRows& rows) {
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

// The answers and the first pass over the rows; Write then gives the text.
class HeatmapTable {
 public:
  HeatmapTable(std::string_view pasted, std::span<const std::string> answers) : Text_(pasted) {
    for (std::size_t n = 0; n < HeatmapAnswerCount && n < answers.size(); ++n) A_[n] = answers[n];
    CellBorder_ = BeginsYes(A_[CellBorder]);
    RowNames_ = BeginsYes(A_[RowNames]);
    ColumnNames_ = BeginsYes(A_[ColumnNames]);
    if (ColumnNames_) FirstLine_ = GetArgument(Text_, "\n");
    ForEachLine(Text_, [&](std::string_view line) {
      if (!line.empty()) ScanRow(line, RowNames_, Rows_);
    });
  }

  template <class Out>
  void Write(Out& out) const {
    const std::string* a = A_;
    if (Rows_.Count == 0) out += "# the pasted table holds no data rows: one empty cell\r\n";
    if (!a[TargetBand].empty()) AppendLine(out, {"Band=Band:", LowerAscii(a[TargetBand])});
    if (!a[TargetSegment].empty()) AppendLine(out, {"Segment=Segment:", a[TargetSegment]});
    AppendLine(out, {"Feature=Type:heatmap"});
    if (CellBorder_ && !a[BorderColour].empty()) AppendLine(out, {"pen.color=", a[BorderColour]});
    if (CellBorder_ && !a[BorderWidth].empty()) AppendLine(out, {"pen.width=", a[BorderWidth]});
    if (ColumnNames_) AppendColumnNames(out, FirstLine_, RowNames_);
    AppendLine(out, {"Palette=", a[Palette].empty() ? "Green,Black,Red" : a[Palette]});
    if (CellBorder_) AppendLine(out, {"Cellborder=", a[CellBorder]});
    AppendScaleAndSize(out, a[Scale], Rows_);
    if (RowNames_ && Rows_.Count > 0) AppendRowNames(out, Text_);
    std::size_t row = 0;
    ForEachLine(Text_, [&](std::string_view line) {
      if (line.empty()) return;
      if (RowNames_) NextField(line);
      AppendRowData(out, line, ++row);
    });
    out += "// end of heatmap";
  }

 private:
  std::string A_[HeatmapAnswerCount];
  bool CellBorder_ = false, RowNames_ = false, ColumnNames_ = false;
  std::string_view Text_;
  std::string_view FirstLine_;
  HeatmapRows Rows_;
};

}  // namespace

std::string ConvertHeatmap(std::string_view pasted, std::span<const std::string> answers) {
  const HeatmapTable table(pasted, answers);
  return WrittenOnce([&table](auto& out) { table.Write(out); });
}

void WriteHeatmap(std::string_view pasted, std::span<const std::string> answers,
                  const std::function<void(std::string_view)>& write) {
  const HeatmapTable table(pasted, answers);
  PiecewiseOut out(write);
  table.Write(out);
  out.Finish();
}

}  // namespace orbisk
