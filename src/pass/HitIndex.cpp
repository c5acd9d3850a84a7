/*
 * Records the outline of each shape drawn for a feature during the render pass, so a later click
 * can be traced back to that feature. HitCanvas forwards every call to the real canvas. While the
 * session's Drawing names a feature (Feature not 0), it also hands lines, polygons, boxes,
 * ellipses and rotated text boxes to HitIndex. HitIndex keeps shapes with their bounding boxes,
 * polygon and line points in one shared vector, and owners in a third; each shape points into the
 * other two by index. At walks the shapes from newest to oldest, testing the box first and the
 * exact shape second.
 */
#include "pass/HitIndex.h"

#include <algorithm>
#include <cmath>

namespace orbisk {
namespace {

// Odd-even rule, as the polygons are filled.
bool InPolygon(std::span<const CanvasPoint> p, double x, double y) {
  bool inside = false;
  // j trails i by one and starts at the last vertex, so the closing edge is counted. AddArea never
  // stores fewer than three points.
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const double yi = p[i].Y, yj = p[j].Y;
    // Skips edges that do not cross the horizontal line through y. This also skips horizontal
    // edges, whose yi - yj would be zero.
    if ((yi > y) == (yj > y)) continue;
    const double cross = p[j].X + (y - yj) * (static_cast<double>(p[i].X) - p[j].X) / (yi - yj);
    // Each crossing to the right of the point flips the state, so an odd count means inside.
    if (x < cross) inside = !inside;
  }
  return inside;
}

double SegmentDistance(CanvasPoint a, CanvasPoint b, double x, double y) {
  const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
  const double length = dx * dx + dy * dy;
  // t is where the point projects onto the line through a and b, clamped so the nearest point
  // stays on the segment; a zero-length segment measures to a. For the segment (0,0)-(10,0), the
  // point (15,3) projects to t 1.5, is clamped to 1, and lies about 5.83 away.
  double t = length > 0 ? ((x - a.X) * dx + (y - a.Y) * dy) / length : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy));
}

}  // namespace

void HitIndex::Clear() {
  Shapes_.clear();
  Points_.clear();
  Owners_.clear();
}

std::uint32_t HitIndex::OwnerOf(const DrawingFeature& owner) {
  // Only the last owner is compared, so a feature drawing many shapes in a row stores one owner.
  // An owner that returns after another gets a new entry.
  const DrawingFeature* last = Owners_.empty() ? nullptr : &Owners_.back();
  const bool same = last != nullptr && last->Band == owner.Band &&
                    last->Segment == owner.Segment && last->Feature == owner.Feature &&
                    last->HasItem == owner.HasItem && last->Row == owner.Row &&
                    last->Column == owner.Column;
  if (!same) Owners_.push_back(owner);
  return static_cast<std::uint32_t>(Owners_.size() - 1);
}

void HitIndex::AddArea(const DrawingFeature& owner, std::span<const CanvasPoint> points) {
  if (points.size() < 3) return;
  // The box starts at the first point and grows to cover all points. First is the position where
  // the points will land in Points_.
  HitShape shape{HitShape::Area, points[0].X, points[0].Y, points[0].X, points[0].Y,
                 static_cast<std::uint32_t>(Points_.size()),
                 static_cast<std::uint32_t>(points.size()), 0, OwnerOf(owner)};
  for (const CanvasPoint& p : points) {
    shape.Left = std::min(shape.Left, p.X), shape.Right = std::max(shape.Right, p.X);
    shape.Top = std::min(shape.Top, p.Y), shape.Bottom = std::max(shape.Bottom, p.Y);
  }
  Points_.insert(Points_.end(), points.begin(), points.end());
  Shapes_.push_back(shape);
}

void HitIndex::AddLine(const DrawingFeature& owner, CanvasPoint from, CanvasPoint to,
                       std::int32_t width) {
  // A thin line is hard to hit exactly: a few pixels around it count.
  const std::int32_t reach = std::max(3, width / 2 + 1);
  // The box is widened by the reach on every side, so the box test in At does not reject points
  // near the line. A width of 1 gives reach 3; a width of 10 gives 6.
  HitShape shape{HitShape::Line,
                 std::min(from.X, to.X) - reach,
                 std::min(from.Y, to.Y) - reach,
                 std::max(from.X, to.X) + reach,
                 std::max(from.Y, to.Y) + reach,
                 static_cast<std::uint32_t>(Points_.size()),
                 2,
                 reach,
                 OwnerOf(owner)};
  Points_.push_back(from);
  Points_.push_back(to);
  Shapes_.push_back(shape);
}

// The box gets one extra pixel at left and top; an ellipse stores no points.
void HitIndex::AddEllipse(const DrawingFeature& owner, std::int32_t l, std::int32_t t,
                          std::int32_t r, std::int32_t b) {
  // Markers of a pixel or two are found by the box around them.
  Shapes_.push_back({HitShape::Ellipse, std::min(l, r) - 1, std::min(t, b) - 1, std::max(l, r),
                     std::max(t, b), 0, 0, 0, OwnerOf(owner)});
}

bool HitIndex::Contains(const HitShape& s, std::int32_t x, std::int32_t y) const {
  // Tests the centre of the pixel rather than its corner.
  const double px = x + 0.5, py = y + 0.5;
  switch (s.What) {
    case HitShape::Area:
      return InPolygon(std::span(Points_).subspan(s.First, s.Count), px, py);
    case HitShape::Line:
      return SegmentDistance(Points_[s.First], Points_[s.First + 1], px, py) <= s.Reach;
    case HitShape::Ellipse: {
      // AddEllipse(10,10,12,12) stores the box 9..12, giving centre 11 and radius 2 both ways.
      // Pixel (12,11) is tested at (12.5,11.5), giving 0.5625 + 0.0625 = 0.625, which is a hit.
      // Radii never go below 1.5, so markers of a pixel or two can still be hit.
      const double cx = (s.Left + s.Right + 1) / 2.0, cy = (s.Top + s.Bottom + 1) / 2.0;
      const double rx = std::max(1.5, (s.Right - s.Left + 1) / 2.0);
      const double ry = std::max(1.5, (s.Bottom - s.Top + 1) / 2.0);
      const double dx = (px - cx) / rx, dy = (py - cy) / ry;
      return dx * dx + dy * dy <= 1.0;
    }
  }
  return false;
}

std::optional<DrawingFeature> HitIndex::At(std::int32_t x, std::int32_t y) const {
  // Newest first, so the shape drawn last, which is on top, wins.
  for (std::size_t k = Shapes_.size(); k-- > 0;) {
    const HitShape& s = Shapes_[k];
    // Right and bottom count as inside the box.
    if (x < s.Left || x > s.Right || y < s.Top || y > s.Bottom) continue;
    if (Contains(s, x, y)) return Owners_[s.Owner];
  }
  return std::nullopt;
}

void HitCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  // The canvas cannot be asked for its pen position, so the start point for LineTo is tracked
  // here.
  Pen_ = {x, y};
  Target_.MoveTo(x, y);
}

void HitCanvas::LineTo(std::int32_t x, std::int32_t y) {
  if (Noting()) Index_.AddLine(Session_.Drawing, Pen_, {x, y}, PenWidth_);
  Pen_ = {x, y};
  Target_.LineTo(x, y);
}

void HitCanvas::Polyline(std::span<const CanvasPoint> points) {
  // Each consecutive pair of points becomes its own line shape, and the pen ends on the last point
  // as it does after drawing.
  if (Noting())
    for (std::size_t k = 1; k < points.size(); ++k)
      Index_.AddLine(Session_.Drawing, points[k - 1], points[k], PenWidth_);
  if (!points.empty()) Pen_ = points.back();
  Target_.Polyline(points);
}

void HitCanvas::Polygon(std::span<const CanvasPoint> points) {
  if (Noting()) Index_.AddArea(Session_.Drawing, points);
  Target_.Polygon(points);
}

void HitCanvas::NoteBox(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  if (!Noting()) return;
  // Rectangles and filled boxes are noted as four-corner areas.
  const CanvasPoint corners[] = {{l, t}, {r, t}, {r, b}, {l, b}};
  Index_.AddArea(Session_.Drawing, corners);
}

void HitCanvas::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  if (Noting()) Index_.AddEllipse(Session_.Drawing, l, t, r, b);
  Target_.Ellipse(l, t, r, b);
}

void HitCanvas::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  NoteBox(l, t, r, b);
  Target_.Rectangle(l, t, r, b);
}

void HitCanvas::FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  NoteBox(l, t, r, b);
  Target_.FillRect(l, t, r, b);
}

// The text's box, turned counter-clockwise about its top-left corner.
void HitCanvas::RotatedText(std::int32_t x, std::int32_t y, std::string_view text,
                            double rotationDegrees, std::int32_t cellHeight, Colour color,
                            TextStyle style) {
  // The box is worked out only while noting, since it costs a text measure.
  if (Noting()) {
    const double w = Target_.TextExtent(text).Width, h = std::abs(cellHeight);
    const double a = rotationDegrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // With y growing downward this turns counter-clockwise: at 90 degrees, at(w,0) is (x, y - w),
    // so the text runs upward.
    const auto at = [&](double u, double v) {
      return CanvasPoint{static_cast<std::int32_t>(std::lround(x + u * c + v * s)),
                         static_cast<std::int32_t>(std::lround(y - u * s + v * c))};
    };
    const CanvasPoint corners[] = {at(0, 0), at(w, 0), at(w, h), at(0, h)};
    Index_.AddArea(Session_.Drawing, corners);
  }
  Target_.RotatedText(x, y, text, rotationDegrees, cellHeight, color, style);
}

}  // namespace orbisk
