#include <algorithm>
#include <cmath>
#include <string>

#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "tracks/BlockText.h"
#include "tracks/HeatMap.h"

namespace orbisk {
namespace {

// A grid beyond MaxHeatMapCells keeps its smaller side (at most the square
// root of the limit) and gets as many of the larger side as fit.
void LimitGrid(Session& session, std::int32_t& x, std::int32_t& y) {
  if (static_cast<std::int64_t>(x) * y <= MaxHeatMapCells) return;
  const std::string requested = std::to_string(x) + "," + std::to_string(y);
  const auto side = static_cast<std::int32_t>(std::sqrt(static_cast<double>(MaxHeatMapCells)));
  std::int32_t& smaller = x <= y ? x : y;
  std::int32_t& larger = x <= y ? y : x;
  smaller = std::min(smaller, side);
  larger = static_cast<std::int32_t>(std::min<std::int64_t>(larger, MaxHeatMapCells / smaller));
  const std::string cut = "heat map dimension " + requested + " set to " + std::to_string(x) + "," +
                          std::to_string(y);
  session.AddLog("Limit: " + cut);
  session.NoteDrawing(cut + " (at most " + std::to_string(MaxHeatMapCells) + " cells)");
}

void ReadDimension(Session& session, HeatMapData& map, std::string_view value) {
  map.XDim = ReadInt(GetArgument(value, ","));
  map.YDim = ReadInt(value);
  map.HasGrid = true;
  map.HM.clear();
  if (map.XDim <= 0 || map.YDim <= 0) return;  // refused when drawing
  LimitGrid(session, map.XDim, map.YDim);
  map.HM.assign(static_cast<std::size_t>(map.XDim) * static_cast<std::size_t>(map.YDim), 0.0f);
}

// "RD" n "=" values: row n (pulled into 1..YDim), one value per column.
void ReadRow(HeatMapData& map, std::string_view rowText, std::string_view value) {
  if (map.HM.empty()) return;  // no grid yet
  const std::int32_t n = std::clamp(ReadInt(rowText), 1, map.YDim);
  ListItems items(value);
  for (std::int32_t x = 1; x <= map.XDim; ++x) {
    std::string_view item;
    map.Cell(x, n) = items.Next(item) ? ReadItemNumber(item) : 0.0f;
  }
}

// Commas inside brackets do not split, so "rgb(255,0,0)" can be a palette
// colour, as the table conversion writes by default.
void ReadPalette(HeatMapColours& colours, std::string_view value) {
  const Colour low = ValueToColor(GetListItem(value, ','));
  const Colour middle = ValueToColor(GetListItem(value, ','));
  const Colour high = ValueToColor(GetListItem(value, ','));
  colours.SetPalette(low, middle, high);
}

void ReadItem(Session& session, HeatMapData& map, std::string_view tag, std::string_view value) {
  if (tag == "CB") {
    map.CellBorder = LowerAscii(value) == "t";
  } else if (tag == "CN") {
    map.ColumnNames = value;
  } else if (tag == "SCA") {
    const float min = ReadItemNumber(GetArgument(value, ","));
    map.Colours.SetScale(min, ReadItemNumber(value));
  } else if (tag == "PAL") {
    ReadPalette(map.Colours, value);
  } else if (tag == "DIM") {
    ReadDimension(session, map, value);
  } else if (StartsWith(tag, "RD")) {
    ReadRow(map, tag.substr(2), value);
  }
}

}  // namespace

HeatMapData ReadHeatMap(Session& session, std::string_view text) {
  HeatMapData map;
  BlockLines lines(text);
  std::string_view line;
  while (lines.Next(line)) {
    const KeyValue item = SplitKeyValue(line);
    ReadItem(session, map, item.Key, item.Value);
  }
  return map;
}

}  // namespace orbisk
