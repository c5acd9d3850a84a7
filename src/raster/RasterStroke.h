#pragma once
// Shapes on pictures drawn N times larger, where a one-pixel pen is N device
// pixels wide: lines as quadrilaterals with flat ends, outlines with miter
// joints (cut at twice the pen's width, Qt's miter limit), and
// ellipses with their rings, all filled at pixel centres straight into
// 32-bit pixel memory. Qt's painter would stroke each outline through its
// general path machinery, many times slower for curves with a vertex per
// pixel column. Plain C++.
#include <cstdint>
#include <span>
#include <vector>

#include "raster/GuardClip.h"
#include "raster/RasterFill.h"

namespace orbisk {

class RasterStroke {
 public:
  explicit RasterStroke(const PixelTarget& target) : Target_(target) {}

  // The pen: its pixel and its width in device pixels.
  void SetPen(std::uint32_t pixel, double width) {
    Pixel_ = pixel;
    Half_ = width / 2;
  }
  // The closed outline through the points (device coordinates).
  void ClosedOutline(std::span<const CanvasPoint> points);
  // One line with flat ends.
  void Line(ClipPoint a, ClipPoint b) const;

 private:
  void Quad(ClipPoint a, ClipPoint b, ClipPoint normal) const;
  void Joint(ClipPoint at, ClipPoint incoming, ClipPoint outgoing) const;

  PixelTarget Target_;
  std::uint32_t Pixel_ = 0;
  double Half_ = 0.5;
  std::vector<ClipPoint> Distinct_;  // reused per outline
  std::vector<ClipPoint> Normals_;   // of the lines from each vertex
};

// Paints (PaintSpan) the pixels whose centres lie inside the convex polygon.
void FillConvex(std::span<const ClipPoint> corners, const PixelTarget& target, std::uint32_t pixel);

// Paints (PaintSpan) the pixels whose centres lie inside the ellipse with centre (cx, cy)
// and radii (rx, ry) but not inside the one with radii (innerX, innerY); no
// inner ellipse where those are not positive.
void FillEllipseRing(double cx, double cy, double rx, double ry, double innerX, double innerY,
                     const PixelTarget& target, std::uint32_t pixel);

}  // namespace orbisk
