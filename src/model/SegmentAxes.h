#pragma once
// Tick marks, tick labels and grid arcs of a segment ("segment.ticks",
// "segment.relativeticks", "segment.ticklabels", "segment.grid"). Each keeps
// the pen or font current when its key was read.
#include <cstdint>
#include <string>

#include "model/Colour.h"

namespace orbisk {

struct AxisPen {
  Colour Color = 0;
  std::int32_t Width = 1;
  friend bool operator==(const AxisPen&, const AxisPen&) = default;
};

struct tSegmentAxes {
  // Tick steps in angle data units, or in percent of the segment when
  // Relative; a step of 0 or less draws no ticks of that kind.
  float Minor = 0, Major = 0;
  bool Relative = false;
  AxisPen TickPen;
  // A label at each major tick: value / Divisor, then Suffix, in LabelFont
  // (a font short form). No labels while Divisor is 0.
  float Divisor = 0;
  std::string Suffix;
  std::string LabelFont;
  // Grid arcs across the radius data range: GridSteps + 1 of them, with
  // their values in GridFont. None while GridSteps is 0.
  std::int32_t GridSteps = 0;
  AxisPen GridPen;
  std::string GridFont;

  bool HasTicks() const { return Minor > 0 || Major > 0; }
  bool HasLabels() const { return Divisor != 0 && Major > 0; }
  bool HasGrid() const { return GridSteps > 0; }
  friend bool operator==(const tSegmentAxes&, const tSegmentAxes&) = default;
};

}  // namespace orbisk
