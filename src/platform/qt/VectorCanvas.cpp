/*
 * Keeps the pen, brush and current point, and turns each drawing call into geometry cut to the
 * guard area. That geometry goes to the subclass as UsePaint followed by one of ClosedPath, Lines,
 * Box, FillBox or DrawText. Calls that would draw nothing return before UsePaint, so the subclass
 * sees no style change for them. Fonts and text sizes come from a Qt canvas drawing on a one-pixel
 * image, so the layout matches the picture's.
 */
#include "platform/qt/VectorCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QFont>
#include <QImage>
#include <QString>

#include "platform/qt/QtCanvas.h"
#include "raster/OutlineThin.h"

namespace orbisk {

// MeasureImage_ is declared before Measure_, so the image exists before the canvas built on it and
// is destroyed after it.
VectorCanvas::VectorCanvas(std::int32_t width, std::int32_t height)
    : Area_(GuardArea::Of(width, height)),
      MeasureImage_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      Measure_(std::make_unique<QtCanvas>(*MeasureImage_)) {}

VectorCanvas::~VectorCanvas() = default;

std::int32_t VectorCanvas::PenPixels() const {
  // A pen width of 0 is drawn as one pixel, the same as width 1.
  return std::max(Area_.CappedPen(State_.PenWidth), 1);
}

bool VectorCanvas::AddLine(CanvasPoint from, CanvasPoint to) {
  ClipPoint a, b;
  if (!Area_.ClipLine(from, to, a, b)) return false;
  Ends_.push_back(a);
  Ends_.push_back(b);
  return true;
}

// The current point moves even when the pen is invisible; Polyline sets it too.
void VectorCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const CanvasPoint from = State_.Current;
  State_.Current = {x, y};
  Polyline(std::span<const CanvasPoint>{{from, State_.Current}});
}

void VectorCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.empty()) return;
  State_.Current = points.back();
  if (!State_.PenVisible()) return;
  // Each segment is clipped on its own, and segments wholly outside the guard are dropped; when
  // none remain, nothing is written.
  Ends_.clear();
  for (std::size_t k = 1; k < points.size(); ++k) AddLine(points[k - 1], points[k]);
  if (Ends_.empty()) return;
  UsePaint(Paint::Stroke);
  Lines(Ends_);
}

// Thinned first, clipped after: connector outlines reach far beyond the
// guard box and carry a vertex per pixel column there too.
void VectorCanvas::Polygon(std::span<const CanvasPoint> points) {
  if (points.empty() || (!State_.PenVisible() && !State_.BrushVisible())) return;
  const std::vector<ClipPoint> thin = ThinOutline(points, VectorTolerance);
  const ClipBox guard = Area_.Box();
  const bool inside =
      std::all_of(thin.begin(), thin.end(), [&](const ClipPoint& p) { return guard.Contains(p); });
  // Clipping runs only when some thinned point lies outside the guard box.
  const std::vector<ClipPoint> outline = inside ? thin : ClipPolygon(guard, thin);
  if (outline.empty()) return;
  UsePaint(Paint::Shape);
  ClosedPath(outline);
}

void VectorCanvas::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  DrawBox(l, t, r, b, true);
}

void VectorCanvas::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  DrawBox(l, t, r, b, false);
}

// The box as the Qt canvas maps it: w = r - l - 1 by h = b - t - 1; an empty
// one is a line and a dot (a pixel square for the one-pixel pen, a round cap
// for wider ones). Rectangles leaving the guard box are cut to it; ellipses
// are left out only when they miss it altogether (viewers clip the rest).
void VectorCanvas::DrawBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b,
                           bool ellipse) {
  if (!State_.PenVisible() && !State_.BrushVisible()) return;
  const DrawnBox drawn = DrawnBoxOf(l, t, r, b);
  l = drawn.Left;
  t = drawn.Top;
  const auto L = static_cast<double>(l), T = static_cast<double>(t);
  const double R = L + static_cast<double>(drawn.Width);
  const double B = T + static_cast<double>(drawn.Height);
  const bool inGuard = Area_.Contains(l, t) && Area_.Contains(static_cast<std::int64_t>(R),
                                                static_cast<std::int64_t>(B));
  // An empty box inside the guard becomes pen lines: ends[0..1] is the line and ends[2..3] the dot
  // at its far corner, and a single point keeps only the dot. With a one-pixel pen, a point at
  // (5,5) gives a line from 4.5 to 5.5, a butt-capped pixel square; wider pens get a zero-length
  // line with round caps.
  if (inGuard && (R == L || B == T)) {
    if (!State_.PenVisible()) return;
    const double half = State_.PenWidth <= 1 ? 0.5 : 0;
    const ClipPoint ends[] = {{L, T}, {R, B}, {R - half, B}, {R + half, B}};
    UsePaint(Paint::Stroke);
    Lines(L == R && T == B ? std::span<const ClipPoint>(ends + 2, 2) : ends);
    return;
  }
  const ClipBox guard = Area_.Box();
  // A box that misses the guard box entirely draws nothing, and no style is set for it.
  if (R < guard.Left || L > guard.Right || B < guard.Top || T > guard.Bottom) return;
  UsePaint(Paint::Shape);
  // A rectangle crossing the guard edge is written as its clipped outline, while an ellipse goes
  // to Box whole.
  if (!ellipse && !inGuard) {
    const ClipPoint corners[] = {{L, T}, {R, T}, {R, B}, {L, B}};
    const std::vector<ClipPoint> cut = ClipPolygon(guard, corners);
    if (!cut.empty()) ClosedPath(cut);
    return;
  }
  Box(L, T, R, B, ellipse);
}

void VectorCanvas::FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  if (!State_.BrushVisible()) return;
  const std::optional<GuardArea::Cut> cut = Area_.OnDevice(l, t, r, b);
  // Without a cut, nothing is filled and no style is set.
  if (!cut) return;
  UsePaint(Paint::Fill);
  FillBox(cut->Left, cut->Top, cut->Width, cut->Height);
}

void VectorCanvas::SetFont(const CanvasFont& font) { Measure_->SetFont(font); }

const CanvasFont& VectorCanvas::Font() const { return Measure_->Font(); }

TextSize VectorCanvas::TextExtent(std::string_view text) { return Measure_->TextExtent(text); }

void VectorCanvas::RotatedText(std::int32_t x, std::int32_t y, std::string_view text,
                               double rotationDegrees, std::int32_t cellHeight, Colour color,
                               TextStyle style) {
  // Only the anchor is tested, so a text anchored inside may run past the guard box.
  if (text.empty() || color == ColourNone || !Area_.Contains(x, y)) return;
  const std::optional<QFont> font = Measure_->TextFont(cellHeight, style);
  if (!font) return;
  // fmod keeps the sign, so 370 becomes 10 and -400 becomes -40; NaN and infinities draw unturned.
  const double turn = std::isfinite(rotationDegrees) ? std::fmod(rotationDegrees, 360.0) : 0;
  DrawText(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), turn, *font,
           color, style);
}

// Alpha 128 gives 128 / 255 = 0.50196, rounded to 0.502.
double OpacityOf(Colour c) { return std::round(ColourAlpha(c) / 255.0 * 1000) / 1000; }

}  // namespace orbisk
