// Fuzz entry for the guard clipping of the Qt canvas: arbitrary segments and
// polygons (int32 coordinates, as the core hands them over) must clip to
// points inside the box, never NaN, and never more points than a side can add.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "raster/GuardClip.h"

namespace {

bool Inside(const orbisk::ClipBox& box, const orbisk::ClipPoint& p) {
  const double slack = 1e-6 * (1.0 + std::abs(p.X) + std::abs(p.Y));
  return !std::isnan(p.X) && !std::isnan(p.Y) && p.X >= box.Left - slack &&
         p.X <= box.Right + slack && p.Y >= box.Top - slack && p.Y <= box.Bottom + slack;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const orbisk::ClipBox box{-3024, -3024, 4024, 4024};
  std::vector<orbisk::ClipPoint> points;
  for (std::size_t at = 0; at + 8 <= size; at += 8) {
    std::int32_t xy[2];
    std::memcpy(xy, data + at, sizeof xy);
    points.push_back({static_cast<double>(xy[0]), static_cast<double>(xy[1])});
  }
  if (points.size() >= 2) {
    orbisk::ClipPoint a = points[0], b = points[1];
    if (orbisk::ClipSegment(box, a, b) && (!Inside(box, a) || !Inside(box, b))) std::abort();
  }
  const std::vector<orbisk::ClipPoint> clipped = orbisk::ClipPolygon(box, points);
  if (clipped.size() > 2 * points.size() + 8) std::abort();
  for (const orbisk::ClipPoint& p : clipped)
    if (!Inside(box, p)) std::abort();
  return 0;
}
