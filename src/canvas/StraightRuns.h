#pragma once
// The polygon without the vertices that repeat the one before or lie on a
// straight run between their neighbours (same direction on both sides):
// they change neither the filled area nor the outline's pixels, and curves
// with one vertex per pixel column have many, each costing the rasteriser
// time. Kept with the canvas so that whoever computes outlines on another
// thread can merge them there (Canvas::WantsMergedPolygons).
#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/Canvas.h"

namespace orbisk {

// Writes the merged polygon to `out`, which has room for every point, and
// returns how many vertices it kept.
inline std::size_t MergeStraightRuns(std::span<const CanvasPoint> points, CanvasPoint* out) {
  const auto same = [](CanvasPoint a, CanvasPoint b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  std::size_t n = 0;
  // Far-off polygons (whose products below could overflow) are left as they
  // are: they are clipped before drawing anyway.
  constexpr std::int32_t Near = 1 << 29;
  bool far = false;
  const std::size_t size = points.size();
  for (std::size_t k = 0; k < size; ++k) {
    const CanvasPoint p = points[k];
    far = far || p.X <= -Near || p.X >= Near || p.Y <= -Near || p.Y >= Near;
    // A repeated vertex adds a line of no length; the last two stay, as
    // they say where the outline closes. Curves repeat vertices in runs
    // (a connector's end arc mostly in one pixel): the run is passed at once.
    if (n >= 1 && same(p, out[n - 1]) && k + 2 < size) {
      while (k + 3 < size && same(points[k + 1], p)) ++k;
      continue;
    }
    if (n >= 2 && !far) {
      // The run's last vertex takes the place of the one before it.
      const CanvasPoint a = out[n - 2], b = out[n - 1];
      const std::int64_t dx1 = b.X - a.X, dy1 = b.Y - a.Y;
      const std::int64_t dx2 = p.X - b.X, dy2 = p.Y - b.Y;
      if (dx1 * dy2 == dy1 * dx2 && dx1 * dx2 + dy1 * dy2 > 0) {
        out[n - 1] = p;
        continue;
      }
    }
    out[n++] = p;
  }
  return n;
}

// The box of a polygon's vertices (none: left as they are). Merging keeps
// it: the vertices it drops lie between two it keeps.
inline void BoxOf(std::span<const CanvasPoint> points, CanvasPoint& low, CanvasPoint& high) {
  if (points.empty()) return;
  low = high = points[0];
  for (const CanvasPoint& p : points) {
    low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
    high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
  }
}

// The same into `merged` (its content replaced). Written through a pointer
// into room for every point, without a growth check per vertex: this runs
// once per polygon over every curve point.
inline void MergeStraightRuns(std::span<const CanvasPoint> points, std::vector<CanvasPoint>& merged) {
  merged.resize(points.size());
  merged.resize(MergeStraightRuns(points, merged.data()));
}

}  // namespace orbisk
