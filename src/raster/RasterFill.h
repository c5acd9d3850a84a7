#pragma once
// Odd-even filling of an integer polygon straight into 32-bit pixel memory,
// with the arithmetic of Qt's aliased scan converter (pixel centres sampled,
// edges stepped in 16.16 fixed point), so that it sets exactly the pixels
// QPainter::drawPolygon would fill. Curves with a vertex per pixel column
// fill several times faster this way. Plain C++, tested against QPainter.
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/StraightRuns.h"

namespace orbisk {

struct PixelTarget {
  std::uint32_t* Bits = nullptr;  // first row
  std::int64_t Stride = 0;        // 32-bit words per row
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

// Paints the pixels row[from] .. row[to - 1] with `pixel`, premultiplied
// ARGB: an opaque pixel replaces them, a translucent one is blended over
// them (source over, rounded as Qt's raster engine rounds, so that both
// give the same picture).
void PaintSpan(std::uint32_t* row, std::int64_t from, std::int64_t to, std::uint32_t pixel);

// Whether FillOddEven may fill a polygon whose vertices lie in the box
// from `low` to `high`: every vertex in the columns 0 .. Width - 1 and the
// rows 0 .. Height, where no clipping can differ.
bool FitsFastFill(CanvasPoint low, CanvasPoint high, const PixelTarget& target);

// Fills the closed polygon (the last vertex joins the first) with `pixel`
// (as PaintSpan paints it).
// `scratch` is kept by the caller so that its storage is reused.
struct FillEdge {
  std::int64_t X = 0;  // 16.16 crossing with the current row's centre
  std::int64_t Slope = 0;
  std::int32_t Top = 0, Bottom = 0;
};
struct FillScratch {
  PixelTarget Target;  // where a canvas fills
  std::vector<CanvasPoint> Points;
  std::vector<FillEdge> Edges, Sorted, Active;
  std::vector<std::int32_t> RowStarts;  // per row, where its edges begin in Sorted
  std::vector<std::int32_t> Crossings;
};
void FillOddEven(std::span<const CanvasPoint> points, const PixelTarget& target,
                 std::uint32_t pixel, FillScratch& scratch);

}  // namespace orbisk
