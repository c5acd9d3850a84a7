/*
 * Builds a device's guard area and answers how lines and boxes fall against it: lines are cut to
 * the guard box only when an end lies beyond it, and boxes are cut to the device itself.
 */
#include "raster/GuardArea.h"

namespace orbisk {

GuardArea GuardArea::Of(std::int32_t width, std::int32_t height) {
  constexpr std::int32_t Extra = 1024;
  return {width, height, std::max(width, height) + Extra};
}

ClipBox GuardArea::Box() const {
  const double m = Margin;
  return ClipBox{-m, -m, Width + m, Height + m};
}

bool GuardArea::ClipLine(CanvasPoint from, CanvasPoint to, ClipPoint& a, ClipPoint& b) const {
  if (from == to) return false;
  a = {static_cast<double>(from.X), static_cast<double>(from.Y)};
  b = {static_cast<double>(to.X), static_cast<double>(to.Y)};
  // With both ends inside, a and b keep their exact integer values and no clipping runs; otherwise
  // Liang-Barsky trims them to Box().
  return (Contains(from.X, from.Y) && Contains(to.X, to.Y)) || ClipSegment(Box(), a, b);
}

std::optional<GuardArea::Cut> GuardArea::OnDevice(std::int32_t l, std::int32_t t,
                                                  std::int32_t r, std::int32_t b) const {
  const std::int32_t left = std::max(l, 0), top = std::max(t, 0);
  const std::int32_t right = std::min(r, Width), bottom = std::min(b, Height);
  if (right <= left || bottom <= top) return std::nullopt;
  return Cut{left, top, right - left, bottom - top};
}

}  // namespace orbisk
