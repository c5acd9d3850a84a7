/*
 * Draws a heat map as a polar grid in one segment. The block text is read into a grid; a grid
 * without positive dimensions throws, with a message that depends on whether a grid was given.
 * Columns split the segment's angle data range evenly and rows split its radius data range. Each
 * cell is filled with the colour of its value, recorded in the session's drawing at (row, column)
 * and drawn as a ring piece. Column names are written radially outside the grid, and the call's
 * pen colour is restored at the end.
 */
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ArithmeticFault.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/SegmentAccess.h"
#include "tracks/BlockText.h"
#include "tracks/HeatMap.h"
#include "tracks/TrackCall.h"

namespace orbisk {
namespace {

struct DataRanges {
  double ADR1 = 0, ADR2 = 0, RDR1 = 0, RDR2 = 0;
};

DataRanges RangesOf(const TrackCall& call) {
  const tSegment* s = FindSegment(call.TheSession.Graph, call.Band, call.Segment);
  if (s == nullptr) return {};
  return {s->ADR1, s->ADR2, s->RDR1, s->RDR2};
}

// The ring radii of the rows, the same for every column: YDim + 1 edges
// from RDR1 outwards.
std::vector<float> RowEdges(const TrackCall& call, const DataRanges& d, std::int32_t rows) {
  // The row height in data units is computed once and added up row by row: RDR1 0, RDR2 10, 4 rows
  // gives TDR 2.5 and edges at 0, 2.5, 5, 7.5 and 10, each mapped to pixels.
  const double TDR = (d.RDR2 - d.RDR1) / rows;
  std::vector<float> edges(static_cast<std::size_t>(rows) + 1);
  double TR1 = d.RDR1;
  for (float& edge : edges) {
    edge = TrackRadius(call, TR1);
    TR1 += TDR;
  }
  return edges;
}

void DrawColumn(const TrackCall& call, HeatMapData& map, std::int32_t x, float A1, float A2,
                const std::vector<float>& edges) {
  Canvas& canvas = call.TheCanvas;
  for (std::int32_t y = 1; y <= map.YDim; ++y) {
    const Colour colour = map.Colours.CellColour(map.Cell(x, y));
    call.TheSession.Drawing.SetItem(y, x, map.Cell(x, y));
    // With cell borders the pen keeps the feature's colour and outlines
    // every cell.
    if (!map.CellBorder) canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    // Rows count from 1, so row y spans edges y-1 to y of the 0-based edge list.
    TrackSegment(call, edges[static_cast<std::size_t>(y) - 1], edges[static_cast<std::size_t>(y)],
                 A1, A2);
  }
}

}  // namespace

void PlotHeatMap(const TrackCall& call, std::string_view Text) {
  HeatMapData map = ReadHeatMap(call.TheSession, Text);
  if (map.XDim <= 0 || map.YDim <= 0) {
    throw ArithmeticFault(map.HasGrid ? "the heat map's dimension is zero or negative"
                                      : "the heat map has no dimension",
                          call.Band, call.Segment, call.Feature);
  }
  const DataRanges d = RangesOf(call);
  const std::vector<float> edges = RowEdges(call, d, map.YDim);
  // A2 comes from the same running TA1 that the next column takes as its A1, so neighbouring
  // columns share an edge and leave no gap.
  const double TDA = (d.ADR2 - d.ADR1) / map.XDim;
  // The names sit at 1.1 times the top of the radius data range.
  const float nameRadius = TrackRadius(call, d.RDR2 * 1.1);
  ListItems names(map.ColumnNames);
  double TA1 = d.ADR1;
  for (std::int32_t x = 1; x <= map.XDim; ++x) {
    const float A1 = TrackAngle(call, TA1);
    TA1 += TDA;
    const float A2 = TrackAngle(call, TA1);
    // The names are used up column by column, radially outside the grid.
    std::string_view name;
    if (names.Next(name) && !name.empty())
      TrackText(call, TextRadial, ToFloat((static_cast<double>(A1) + A2) / 2), nameRadius, name);
    DrawColumn(call, map, x, A1, A2, edges);
  }
  // DrawColumn may have left the pen set to a cell colour.
  call.TheCanvas.SetPenColor(call.PenColor);
}

}  // namespace orbisk
