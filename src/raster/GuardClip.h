#pragma once
// Clipping of lines and polygons to a box, for coordinates that are too large
// for the rasteriser (the core may hand over points anywhere in the int32
// range). Plain C++ so that it can be tested without Qt.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace orbisk {

struct ClipPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const ClipPoint&, const ClipPoint&) = default;
};

struct ClipBox {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Contains(const ClipPoint& p) const {
    return p.X >= Left && p.X <= Right && p.Y >= Top && p.Y <= Bottom;
  }
};

// The pixels a canvas box (l, t, r, b) covers, its right and bottom outside
// it: put in order, from (Left, Top), Width = r - l - 1 by Height = b - t - 1
// (never negative), as both canvases draw boxes and ellipses.
struct DrawnBox {
  std::int64_t Left = 0, Top = 0, Width = 0, Height = 0;
};
inline DrawnBox DrawnBoxOf(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  return {l, t, std::max<std::int64_t>(0, r - l - 1), std::max<std::int64_t>(0, b - t - 1)};
}

// Liang-Barsky: trims the segment a-b to the box. Returns false when no part
// of it lies in the box (a and b are then unspecified).
bool ClipSegment(const ClipBox& box, ClipPoint& a, ClipPoint& b);

// Sutherland-Hodgman against the four sides in turn. Each pass only replaces
// runs outside one side by a stretch along that side, so the fill inside the
// box is unchanged under both the odd-even and the winding rule. The result
// is an open vertex list (the closing edge is implied); empty when nothing of
// the polygon is inside. Runs of vertices along one side are merged, which
// keeps the fill.
std::vector<ClipPoint> ClipPolygon(const ClipBox& box, std::span<const ClipPoint> points);

}  // namespace orbisk
