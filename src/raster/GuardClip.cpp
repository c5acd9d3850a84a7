#include "raster/GuardClip.h"

#include <utility>

namespace orbisk {

namespace {

// One Liang-Barsky boundary test: p is the component of the direction across
// the boundary, q the distance to it. Narrows [t0, t1]; false when empty.
bool ClipTest(double p, double q, double& t0, double& t1) {
  if (p == 0) return q >= 0;
  const double r = q / p;
  if (p < 0) {
    if (r > t1) return false;
    if (r > t0) t0 = r;
  } else {
    if (r < t0) return false;
    if (r < t1) t1 = r;
  }
  return true;
}

enum class Side { Left, Top, Right, Bottom };

bool Inside(const ClipBox& box, Side side, const ClipPoint& p) {
  switch (side) {
    case Side::Left: return p.X >= box.Left;
    case Side::Top: return p.Y >= box.Top;
    case Side::Right: return p.X <= box.Right;
    case Side::Bottom: return p.Y <= box.Bottom;
  }
  return true;
}

// Where the edge a-b crosses the line of `side`; a and b lie on either side.
ClipPoint Crossing(const ClipBox& box, Side side, const ClipPoint& a, const ClipPoint& b) {
  const bool vertical = side == Side::Left || side == Side::Right;
  const double edge = side == Side::Left    ? box.Left
                      : side == Side::Right ? box.Right
                      : side == Side::Top   ? box.Top
                                            : box.Bottom;
  if (vertical) {
    const double t = (edge - a.X) / (b.X - a.X);
    return {edge, a.Y + t * (b.Y - a.Y)};
  }
  const double t = (edge - a.Y) / (b.Y - a.Y);
  return {a.X + t * (b.X - a.X), edge};
}

void ClipAgainst(const ClipBox& box, Side side, const std::vector<ClipPoint>& in,
                 std::vector<ClipPoint>& out) {
  out.clear();
  if (in.empty()) return;
  ClipPoint previous = in.back();
  bool previousInside = Inside(box, side, previous);
  for (const ClipPoint& current : in) {
    const bool currentInside = Inside(box, side, current);
    if (currentInside != previousInside) out.push_back(Crossing(box, side, previous, current));
    if (currentInside) out.push_back(current);
    previous = current;
    previousInside = currentInside;
  }
}

// Which side line of the box a point lies on (0 for none).
int SideOf(const ClipBox& box, const ClipPoint& p) {
  if (p.X == box.Left) return 1;
  if (p.X == box.Right) return 2;
  if (p.Y == box.Top) return 3;
  if (p.Y == box.Bottom) return 4;
  return 0;
}

// Runs of points along one side line become their first and last point:
// a path along a line crosses any level of that line as often, modulo two,
// as the straight way between its ends, so the fill stays the same. A
// polygon that winds far around the picture then costs the rasteriser a
// few edges instead of one per original vertex.
void CollapseSideRuns(const ClipBox& box, std::vector<ClipPoint>& points) {
  std::size_t kept = 0;
  for (const ClipPoint& p : points) {
    const int side = SideOf(box, p);
    if (kept > 0 && points[kept - 1] == p) continue;
    if (kept >= 2 && side != 0 && SideOf(box, points[kept - 1]) == side &&
        SideOf(box, points[kept - 2]) == side) {
      points[kept - 1] = p;
      continue;
    }
    points[kept++] = p;
  }
  points.resize(kept);
}

}  // namespace

bool ClipSegment(const ClipBox& box, ClipPoint& a, ClipPoint& b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  double t0 = 0;
  double t1 = 1;
  if (!ClipTest(-dx, a.X - box.Left, t0, t1) || !ClipTest(dx, box.Right - a.X, t0, t1) ||
      !ClipTest(-dy, a.Y - box.Top, t0, t1) || !ClipTest(dy, box.Bottom - a.Y, t0, t1)) {
    return false;
  }
  const ClipPoint start = a;
  if (t1 < 1) b = {start.X + t1 * dx, start.Y + t1 * dy};
  if (t0 > 0) a = {start.X + t0 * dx, start.Y + t0 * dy};
  return true;
}

std::vector<ClipPoint> ClipPolygon(const ClipBox& box, std::span<const ClipPoint> points) {
  std::vector<ClipPoint> current(points.begin(), points.end());
  std::vector<ClipPoint> next;
  next.reserve(current.size() + 8);
  for (Side side : {Side::Left, Side::Top, Side::Right, Side::Bottom}) {
    ClipAgainst(box, side, current, next);
    std::swap(current, next);
  }
  CollapseSideRuns(box, current);
  return current;
}

}  // namespace orbisk
