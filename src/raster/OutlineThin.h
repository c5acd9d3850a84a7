#pragma once
// Fewer vertices for vector pictures: a curve drawn with a vertex per pixel
// column is more than print needs. Vertices are left out while the straight
// line that replaces them stays within `tolerance` of each of them, so the
// drawn shape moves by at most that much. Plain C++, linear in the points.
#include <span>
#include <vector>

#include "canvas/Canvas.h"
#include "raster/GuardClip.h"

namespace orbisk {

// Vertices of a vector picture may move by this many canvas pixels: as far as
// rounding them to whole pixels already moved them from the true curve.
inline constexpr double VectorTolerance = 0.5;

// The outline through a subset of `points`; the first and last are kept.
std::vector<ClipPoint> ThinOutline(std::span<const CanvasPoint> points, double tolerance);

}  // namespace orbisk
