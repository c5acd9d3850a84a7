#include "raster/RasterStroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace orbisk {

namespace {

// The first pixel whose centre lies past `v`. A span from a to b covers the
// pixels whose centres lie in (a, b], the tie rule of Qt's rasteriser, so
// that strokes of odd widths fall on the same pixels. (std::floor is a
// library call; the guard box keeps values in range.)
std::int64_t FirstCentre(double v) {
  const double w = v - 0.5;
  auto i = static_cast<std::int64_t>(w);
  if (w < static_cast<double>(i)) --i;
  return i + 1;
}

void FillSpan(const PixelTarget& target, std::int64_t y, double from, double to,
              std::uint32_t pixel) {
  if (y < 0 || y >= target.Height) return;
  const std::int64_t left = std::max<std::int64_t>(FirstCentre(from), 0);
  const std::int64_t right = std::min<std::int64_t>(FirstCentre(to), target.Width);
  if (left >= right) return;
  PaintSpan(target.Bits + y * target.Stride, left, right, pixel);
}

ClipPoint Offset(ClipPoint p, double nx, double ny, double by) {
  return {p.X + nx * by, p.Y + ny * by};
}

// The unit normal of the direction from a to b (turned a quarter clockwise
// on the screen); zero for a point.
ClipPoint NormalOf(ClipPoint a, ClipPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return {0, 0};
  return {-dy / length, dx / length};
}

}  // namespace

void FillConvex(std::span<const ClipPoint> corners, const PixelTarget& target, std::uint32_t pixel) {
  if (corners.size() < 3) return;
  // The edges that are not level, with their steps per row.
  struct Edge {
    double Top, Bottom, X, Slope;
  };
  constexpr std::size_t MaxCorners = 8;
  std::array<Edge, MaxCorners> edges;
  std::size_t count = 0;
  double top = corners[0].Y, bottom = corners[0].Y;
  for (std::size_t i = 0; i < corners.size() && i < MaxCorners; ++i) {
    ClipPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    top = std::min(top, a.Y);
    bottom = std::max(bottom, a.Y);
    if (a.Y == b.Y) continue;
    if (a.Y > b.Y) std::swap(a, b);
    const double slope = (b.X - a.X) / (b.Y - a.Y);
    edges[count++] = {a.Y, b.Y, a.X - a.Y * slope, slope};
  }
  const std::int64_t first = std::max<std::int64_t>(FirstCentre(top), 0);
  const std::int64_t last = std::min<std::int64_t>(FirstCentre(bottom), target.Height);
  for (std::int64_t y = first; y < last; ++y) {
    const double centre = static_cast<double>(y) + 0.5;
    double left = std::numeric_limits<double>::infinity(), right = -left;
    for (std::size_t i = 0; i < count; ++i) {
      const Edge& e = edges[i];
      if (centre <= e.Top || centre > e.Bottom) continue;
      const double x = e.X + centre * e.Slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left < right) FillSpan(target, y, left, right, pixel);
  }
}

void FillEllipseRing(double cx, double cy, double rx, double ry, double innerX, double innerY,
                     const PixelTarget& target, std::uint32_t pixel) {
  if (!(rx > 0 && ry > 0)) return;
  const bool ring = innerX > 0 && innerY > 0;
  const std::int64_t first = std::max<std::int64_t>(FirstCentre(cy - ry), 0);
  const std::int64_t last = std::min<std::int64_t>(FirstCentre(cy + ry), target.Height);
  const auto halfWidth = [](double dy, double radiusX, double radiusY) {
    const double u = dy / radiusY;
    return u * u < 1 ? radiusX * std::sqrt(1 - u * u) : -1.0;
  };
  for (std::int64_t y = first; y < last; ++y) {
    const double dy = static_cast<double>(y) + 0.5 - cy;
    const double outer = halfWidth(dy, rx, ry);
    if (outer < 0) continue;
    const double inner = ring ? halfWidth(dy, innerX, innerY) : -1.0;
    if (inner <= 0) {
      FillSpan(target, y, cx - outer, cx + outer, pixel);
    } else {
      FillSpan(target, y, cx - outer, cx - inner, pixel);
      FillSpan(target, y, cx + inner, cx + outer, pixel);
    }
  }
}

void RasterStroke::Line(ClipPoint a, ClipPoint b) const { Quad(a, b, NormalOf(a, b)); }

void RasterStroke::Quad(ClipPoint a, ClipPoint b, ClipPoint n) const {
  if (n.X == 0 && n.Y == 0) return;
  const std::array<ClipPoint, 4> quad = {Offset(a, n.X, n.Y, Half_), Offset(b, n.X, n.Y, Half_),
                                         Offset(b, n.X, n.Y, -Half_), Offset(a, n.X, n.Y, -Half_)};
  FillConvex(quad, Target_, Pixel_);
}

// The wedge on the outer side of the turn at `at` from the line with normal
// `a` to the one with normal `b`: up to the miter point, cut square to the
// bisector where the miter would reach past twice the pen's width (Qt's
// miter limit).
void RasterStroke::Joint(ClipPoint at, ClipPoint a, ClipPoint b) const {
  const double cross = a.X * b.Y - a.Y * b.X;
  if (cross == 0 && a.X * b.X + a.Y * b.Y > 0) return;  // straight on
  // The lines' directions, and the normals on the outer side, the one the
  // path turns away from.
  const ClipPoint in{a.Y, -a.X}, out{b.Y, -b.X};
  if (cross > 0) {
    a = {-a.X, -a.Y};
    b = {-b.X, -b.Y};
  }
  const ClipPoint from = Offset(at, a.X, a.Y, Half_), to = Offset(at, b.X, b.Y, Half_);
  const double cosine = a.X * b.X + a.Y * b.Y;
  const double limit = 4 * Half_;
  if (1 + cosine > 0 && Half_ / std::sqrt((1 + cosine) / 2) <= limit) {
    const double scale = Half_ / (1 + cosine);
    const ClipPoint miter = {at.X + (a.X + b.X) * scale, at.Y + (a.Y + b.Y) * scale};
    const std::array<ClipPoint, 4> wedge = {at, from, miter, to};
    FillConvex(wedge, Target_, Pixel_);
    return;
  }
  // Both offset lines run on to the limit along the bisector `u`; a path
  // that turns right back runs on along the line it came in on.
  const double length = std::hypot(a.X + b.X, a.Y + b.Y);
  const ClipPoint u = length > 1e-12 ? ClipPoint{(a.X + b.X) / length, (a.Y + b.Y) / length} : in;
  const double along = Half_ * (a.X * u.X + a.Y * u.Y);
  const double inStep = in.X * u.X + in.Y * u.Y, outStep = -(out.X * u.X + out.Y * u.Y);
  if (!(inStep > 0 && outStep > 0)) return;
  const ClipPoint p1 = Offset(from, in.X, in.Y, (limit - along) / inStep);
  const ClipPoint p2 = Offset(to, out.X, out.Y, -(limit - along) / outStep);
  const std::array<ClipPoint, 5> clipped = {at, from, p1, p2, to};
  FillConvex(clipped, Target_, Pixel_);
}

void RasterStroke::ClosedOutline(std::span<const CanvasPoint> points) {
  Distinct_.clear();
  for (const CanvasPoint& p : points) {
    const ClipPoint c{static_cast<double>(p.X), static_cast<double>(p.Y)};
    if (Distinct_.empty() || !(Distinct_.back() == c)) Distinct_.push_back(c);
  }
  while (Distinct_.size() > 1 && Distinct_.back() == Distinct_.front()) Distinct_.pop_back();
  const std::size_t n = Distinct_.size();
  if (n < 2) return;
  Normals_.resize(n);
  for (std::size_t i = 0; i < n; ++i) Normals_[i] = NormalOf(Distinct_[i], Distinct_[(i + 1) % n]);
  for (std::size_t i = 0; i < n; ++i) {
    Quad(Distinct_[i], Distinct_[(i + 1) % n], Normals_[i]);
    Joint(Distinct_[i], Normals_[(i + n - 1) % n], Normals_[i]);
  }
}

}  // namespace orbisk
