#pragma once
// One-pixel lines and polygon outlines straight into 32-bit pixel memory,
// with the arithmetic of Qt's aliased cosmetic stroker (end points in 26.6,
// steps in 16.16, and its joining of one line to the next), so that they set
// exactly the pixels QPainter sets with a zero-width flat-cap pen. Outlines
// of curves with a vertex per pixel column are many times faster this way.
// Plain C++, tested against QPainter.
#include <climits>
#include <cstdint>
#include <span>

#include "raster/RasterFill.h"

namespace orbisk {

class RasterOutline {
 public:
  RasterOutline(const PixelTarget& target, std::uint32_t pixel) : Target_(target), Pixel_(pixel) {}

  // The closed outline (the last vertex joins the first); the vertices lie
  // where FitsFastFill allows. Every vertex pixel is set (see Vertices).
  void ClosedPolygon(std::span<const CanvasPoint> points);

  // Sets the pixel of every vertex that lies on the picture. A one-pixel
  // outline is a closed run of lines, each starting on the pixel where the
  // one before ended, so every vertex is drawn; Qt's stroker leaves a vertex
  // out where a line ends there along its main axis and the next runs back
  // along its own (both leave out the end further along their axis). Also
  // for outlines Qt's painter strokes, so that the rule holds for all.
  void Vertices(std::span<const CanvasPoint> points);

  // Lines drawn one by one, as one batch of QPainter::drawLines: each starts
  // afresh, but a line that turns back on the one before it keeps its start.
  void BeginLines();
  void Line(double x1, double y1, double x2, double y2);

 private:
  struct Pixel {
    std::int64_t X = INT_MIN, Y = INT_MIN;
  };
  template <bool Steep>
  void Walk(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  template <bool Steep>
  void Set(std::int64_t begin, std::int64_t end, std::int64_t minor, std::int64_t step);
  template <bool Steep>
  void Remember(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

  PixelTarget Target_;
  std::uint32_t Pixel_;
  Pixel Last_;       // the last pixel set; X is INT_MIN before the first
  int LastDirection_ = 0;
  bool LastAxisAligned_ = false;
};

}  // namespace orbisk
