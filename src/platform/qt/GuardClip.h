#pragma once
// Clipping of lines and polygons to a box, for coordinates that are too large
// for the rasteriser (the core may hand over points anywhere in the int32
// range). Plain C++ so that it can be tested without Qt.
#include <span>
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
