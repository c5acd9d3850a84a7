#pragma once
// The heat map: a grid of coloured cells filling one segment, columns along
// the angle data range, rows (rings) along the radius data range, each cell
// coloured from its value through a low / middle / high palette.
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

struct Session;
struct TrackCall;

// How values turn into colours. With a negative bound (and by default) the
// scale is symmetric about 0: the middle colour is the value 0. With no
// negative bound the low colour sits at Min, the middle colour at the
// midpoint and the high colour at Max.
struct HeatMapColours {
  float Min = -3, Max = 3;
  bool BiDi = true;
  float CRes = 3.0f / 255.0f;  // value per colour step
  RGBBytes MC;                 // middle colour (default black)
  // Per channel step towards the high and the low colour; the fourth
  // channel is alpha.
  float HCS[4] = {1, 0, 0, 0};
  float LCS[4] = {0, 1, 0, 0};

  void SetScale(float min, float max);
  void SetPalette(Colour low, Colour middle, Colour high);
  Colour CellColour(float v) const;
};

// The tagged items of a stored heat map, read.
struct HeatMapData {
  HeatMapColours Colours;
  bool CellBorder = false;
  std::string_view ColumnNames;  // ";"-separated, views the stored text
  std::int32_t XDim = 0;         // columns (angular)
  std::int32_t YDim = 0;         // rows (radial)
  bool HasGrid = false;          // a "DIM" item was read
  std::vector<float> HM;         // XDim * YDim values, column by column

  float& Cell(std::int32_t x, std::int32_t y) {
    return HM[static_cast<std::size_t>(x - 1) * static_cast<std::size_t>(YDim) +
              static_cast<std::size_t>(y - 1)];
  }
};

// Reads the items; a grid beyond MaxHeatMapCells is cut with a "Limit:"
// log line. The result views `text`.
HeatMapData ReadHeatMap(Session& session, std::string_view text);

// Draws the stored heat map into the call's segment. A missing, zero or
// negative dimension throws ArithmeticFault naming band, segment, feature.
void PlotHeatMap(const TrackCall& call, std::string_view Text);

}  // namespace orbisk
