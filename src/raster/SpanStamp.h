#pragma once
// A small shape as the runs of pixels it sets, relative to the top-left
// corner of its box, each run painted with the pen or the brush. The canvas
// learns a shape's runs once and stamps them wherever it recurs: markers
// drawn by the million would otherwise each pass through the painter's
// general machinery. Plain C++.
#include <cstdint>
#include <vector>

#include "canvas/Canvas.h"
#include "raster/RasterFill.h"

namespace orbisk {

// Rows and columns count from the box's top-left corner; a shape may set
// pixels outside its box (flat ellipses do), so they can be negative.
struct StampRun {
  std::int32_t Row = 0;
  std::int32_t From = 0, To = 0;  // columns From .. To - 1
  bool Pen = false;               // painted with the pen, else with the brush
};

struct SpanStamp {
  std::vector<StampRun> Runs;
  // The pixels it can set: columns Left .. Right - 1, rows Top .. Bottom - 1.
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Whether the stamp placed with its top-left corner at `at` lies wholly on
// the target (inline: asked for every marker).
inline bool StampFits(const SpanStamp& stamp, CanvasPoint at, const PixelTarget& target) {
  const std::int64_t x = at.X, y = at.Y;
  return x + stamp.Left >= 0 && y + stamp.Top >= 0 && x + stamp.Right <= target.Width &&
         y + stamp.Bottom <= target.Height;
}

// Paints the stamp's runs at `at` (as PaintSpan paints); it must fit.
void DrawStamp(const SpanStamp& stamp, CanvasPoint at, std::uint32_t fill, std::uint32_t pen,
               const PixelTarget& target);

}  // namespace orbisk
