#include "raster/OutlineThin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbisk {

namespace {

// The directions from the anchor that a line may take and still pass within
// the tolerance of every vertex seen since the anchor (each vertex allows a
// cone around its own direction; the line must lie in all of them).
class Sleeve {
 public:
  Sleeve(ClipPoint anchor, double tolerance) : Anchor_(anchor), Tolerance_(tolerance) {}

  // Takes the vertex into the sleeve if the line to it serves every vertex
  // before it; false (and unchanged) if it must become the next anchor's.
  bool Take(ClipPoint p) {
    const double dx = p.X - Anchor_.X, dy = p.Y - Anchor_.Y;
    const double distance = std::hypot(dx, dy);
    if (distance <= Tolerance_) return Farthest_ <= Tolerance_;
    // Turning back towards the anchor would leave earlier vertices off the
    // line's end.
    if (distance < Farthest_) return false;
    const double direction = std::atan2(dy, dx);
    if (!HasReference_) {
      HasReference_ = true;
      Reference_ = direction;
    }
    double angle = direction - Reference_;
    if (angle > std::numbers::pi) angle -= 2 * std::numbers::pi;
    if (angle < -std::numbers::pi) angle += 2 * std::numbers::pi;
    if (angle < Low_ || angle > High_) return false;
    const double half = std::asin(Tolerance_ / distance);
    Low_ = std::max(Low_, angle - half);
    High_ = std::min(High_, angle + half);
    Farthest_ = distance;
    return true;
  }

 private:
  ClipPoint Anchor_;
  double Tolerance_;
  bool HasReference_ = false;
  double Reference_ = 0;
  double Low_ = -std::numbers::pi, High_ = std::numbers::pi;
  double Farthest_ = 0;
};

ClipPoint ToClip(CanvasPoint p) { return {static_cast<double>(p.X), static_cast<double>(p.Y)}; }

}  // namespace

std::vector<ClipPoint> ThinOutline(std::span<const CanvasPoint> points, double tolerance) {
  std::vector<ClipPoint> result;
  if (points.empty()) return result;
  result.push_back(ToClip(points[0]));
  Sleeve sleeve(result.back(), tolerance);
  for (std::size_t i = 1; i < points.size(); ++i) {
    // A repeat of the vertex before is always taken and changes nothing (the
    // sleeve holds that vertex already), and a connector's arc of a pixel or
    // two is mostly repeats.
    if (points[i] == points[i - 1]) continue;
    const ClipPoint p = ToClip(points[i]);
    if (sleeve.Take(p)) continue;
    // The vertex before this one ends the straight run and anchors the next.
    result.push_back(ToClip(points[i - 1]));
    sleeve = Sleeve(result.back(), tolerance);
    sleeve.Take(p);
  }
  if (points.size() > 1 && !(result.back() == ToClip(points.back()))) {
    result.push_back(ToClip(points.back()));
  }
  return result;
}

}  // namespace orbisk
