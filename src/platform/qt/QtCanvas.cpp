#include "platform/qt/QtCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <QFont>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QTransform>

#include "canvas/StraightRuns.h"
#include "platform/qt/EllipseStamps.h"
#include "platform/qt/GlyphPathCache.h"
#include "platform/qt/QtColour.h"
#include "raster/GuardClip.h"
#include "raster/OutlineThin.h"
#include "raster/RasterFill.h"
#include "raster/RasterOutline.h"
#include "raster/RasterQueue.h"
#include "raster/RasterStroke.h"

namespace orbisk {

namespace {

// Vertices of an ellipse drawn as a polygon on the clipping path: enough for
// half a pixel of error on the largest radii the int32 range allows.
constexpr double MaxEllipseVertices = 1 << 17;

// The picture's memory where the canvas may fill polygons itself: an image of
// 32-bit pixels, drawn aliased.
std::unique_ptr<FillScratch> FastFillOf(QPaintDevice& device, bool plain) {
  if (!plain || device.devType() != QInternal::Image) return nullptr;
  const auto& image = static_cast<const QImage&>(device);
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
    return nullptr;
  }
  auto fill = std::make_unique<FillScratch>();
  // The painter draws into this very memory (constBits never detaches).
  fill->Target.Bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits()));
  fill->Target.Stride = image.bytesPerLine() / 4;
  fill->Target.Width = image.width();
  fill->Target.Height = image.height();
  return fill;
}

// The colour as the picture's memory holds it: premultiplied ARGB.
std::uint32_t PixelOf(Colour c) { return qPremultiply(ToQColor(c).rgba()); }

bool IsRasterEngine(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine == nullptr || engine->type() == QPaintEngine::Raster;
}

// An ellipse in the box as a closed polygon.
QPolygonF EllipsePolygon(double l, double t, double r, double b) {
  const double cx = (l + r) / 2;
  const double cy = (t + b) / 2;
  const double rx = (r - l) / 2;
  const double ry = (b - t) / 2;
  const double larger = std::max(rx, ry);
  const double n = std::clamp(std::ceil(std::numbers::pi * std::sqrt(larger)), 64.0,
                              MaxEllipseVertices);
  const auto count = static_cast<qsizetype>(n);
  QPolygonF polygon;
  polygon.reserve(count);
  for (qsizetype i = 0; i < count; ++i) {
    const double a = 2 * std::numbers::pi * static_cast<double>(i) / n;
    polygon.append(QPointF(cx + rx * std::cos(a), cy + ry * std::sin(a)));
  }
  return polygon;
}

enum class EllipsePlace { Covers, Misses, Crosses };

// Where the ellipse in the box (l, t, r, b) lies against the guard box. Its
// outline stays outside the guard box when it covers or misses it, and no
// pen reaches from there into the device (pens are capped at the margin).
EllipsePlace PlaceOfGuard(double l, double t, double r, double b, const ClipBox& guard) {
  const double cx = (l + r) / 2, cy = (t + b) / 2;
  const double rx = (r - l) / 2, ry = (b - t) / 2;
  if (!(rx > 0 && ry > 0)) return EllipsePlace::Crosses;
  // In units of the radii the ellipse is the unit circle and the guard box
  // a box; both places are kept by that scaling.
  const double u0 = (guard.Left - cx) / rx, u1 = (guard.Right - cx) / rx;
  const double v0 = (guard.Top - cy) / ry, v1 = (guard.Bottom - cy) / ry;
  const double farU = std::max(std::abs(u0), std::abs(u1));
  const double farV = std::max(std::abs(v0), std::abs(v1));
  if (farU * farU + farV * farV < 1) return EllipsePlace::Covers;
  const double nearU = std::clamp(0.0, u0, u1), nearV = std::clamp(0.0, v0, v1);
  if (nearU * nearU + nearV * nearV > 1) return EllipsePlace::Misses;
  return EllipsePlace::Crosses;
}

}  // namespace

QtCanvas::QtCanvas(QPaintDevice& device, std::int32_t scale, bool smooth)
    : Device_(device), Painter_(std::make_unique<QPainter>(&device)) {
  Scale_ = std::max(scale, 1);
  Area_ = GuardArea::Of(device.width() / Scale_, device.height() / Scale_);
  Raster_ = IsRasterEngine(*Painter_);
  Smooth_ = smooth && Raster_;
  Painter_->scale(Scale_, Scale_);
  Painter_->setRenderHint(QPainter::Antialiasing, Smooth_);
  Painter_->setRenderHint(QPainter::TextAntialiasing, Smooth_ || !Raster_);
  Fill_ = FastFillOf(device, Raster_ && !Smooth_);
  if (Fill_) Queue_ = std::make_unique<RasterQueue>(Fill_->Target);
}

// The queue draws what it holds before the painter ends.
QtCanvas::~QtCanvas() {
  Queue_.reset();
  Stamps_.reset();
}

void QtCanvas::SetPenColor(Colour c) {
  State_.PenColour = c;
  PenDirty_ = true;
}

void QtCanvas::SetPenWidth(std::int32_t w) {
  State_.PenWidth = w;
  PenDirty_ = true;
}

void QtCanvas::SetBrushColor(Colour c) {
  State_.SetBrushColour(c);
  BrushDirty_ = true;
}

void QtCanvas::SetBrushClear() {
  State_.BrushClear = true;
  BrushDirty_ = true;
}

// Width 0 and 1 are the one-pixel pen with flat caps, so that a line leaves
// out its last pixel; wider pens are round like the old canvas's geometric
// pens. Vector devices and scaled pictures get width 1 rather than a hairline.
void QtCanvas::ApplyPen() {
  if (!PenDirty_) return;
  PenDirty_ = false;
  if (!State_.PenVisible()) {
    Painter_->setPen(Qt::NoPen);
    return;
  }
  const std::int32_t width = Area_.CappedPen(State_.PenWidth);
  if (width <= 1) {
    // A one-pixel pen on a scaled picture is as wide as the scale.
    const int qtWidth = Raster_ && Scale_ == 1 ? 0 : 1;
    QPen pen(ToQColor(State_.PenColour), qtWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    Painter_->setPen(pen);
    return;
  }
  Painter_->setPen(QPen(ToQColor(State_.PenColour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void QtCanvas::ApplyBrush() {
  if (!BrushDirty_) return;
  BrushDirty_ = false;
  if (State_.BrushVisible()) {
    Painter_->setBrush(ToQColor(State_.BrushColour));
  } else {
    Painter_->setBrush(Qt::NoBrush);
  }
}

void QtCanvas::MoveTo(std::int32_t x, std::int32_t y) { State_.Current = {x, y}; }

void QtCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const CanvasPoint from = State_.Current;
  State_.Current = {x, y};
  if (!State_.PenVisible()) return;
  QLineF line;
  if (!LineToDraw(from, State_.Current, line)) return;
  DrawLines({&line, 1});
}

// Long point lists go to the painter in batches: one call per line costs
// more than drawing it.
void QtCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.empty()) return;
  State_.Current = points.back();
  if (!State_.PenVisible()) return;
  constexpr std::size_t Batch = 4096;
  std::vector<QLineF> lines;
  lines.reserve(std::min(points.size(), Batch));
  for (std::size_t k = 1; k < points.size(); ++k) {
    QLineF line;
    if (LineToDraw(points[k - 1], points[k], line)) lines.push_back(line);
    if (lines.size() == Batch || k + 1 == points.size()) {
      DrawLines(lines);
      lines.clear();
    }
  }
}

// One batch of lines, as the painter draws it, in the picture's memory
// where every line lies on the picture.
void QtCanvas::DrawLines(std::span<const QLineF> lines) {
  const auto onPicture = [this](const QPointF& p) {
    return p.x() >= 0 && p.x() <= Area_.Width && p.y() >= 0 && p.y() <= Area_.Height;
  };
  // Translucent pens stay Qt's: the own walker sets some pixels twice.
  const bool fast = PlainPainter() && IsOpaque(State_.PenColour) &&
                    (ScaledPen() || (CosmeticPen() && std::all_of(lines.begin(), lines.end(),
                                                                  [&onPicture](const QLineF& l) {
                                                                    return onPicture(l.p1()) &&
                                                                           onPicture(l.p2());
                                                                  })));
  if (!fast) {
    Flush();
    ApplyPen();
    Painter_->drawLines(lines.data(), static_cast<int>(lines.size()));
    return;
  }
  Ends_.clear();
  for (const QLineF& l : lines) {
    Ends_.push_back({l.x1() * Scale_, l.y1() * Scale_});
    Ends_.push_back({l.x2() * Scale_, l.y2() * Scale_});
  }
  Queue_->Lines(Ends_, {PixelOf(State_.PenColour), Scale_});
}

bool QtCanvas::LineToDraw(CanvasPoint from, CanvasPoint to, QLineF& line) const {
  ClipPoint a, b;
  if (!Area_.ClipLine(from, to, a, b)) return false;
  line = QLineF(a.X, a.Y, b.X, b.Y);
  // Qt's one-pixel flat-cap line leaves out the end that lies further along
  // the main axis (x when |dx| >= |dy|), whichever way it is drawn; the old
  // canvas leaves out the end point. A line that runs backwards along its
  // main axis is therefore drawn one step further back along itself: the
  // same pixels, with the start in and the end out.
  const double dx = line.dx();
  const double dy = line.dy();
  const double major = std::abs(dx) >= std::abs(dy) ? dx : dy;
  if (Raster_ && State_.PenWidth <= 1 && major < 0) line.translate(dx / major, dy / major);
  return true;
}

namespace {

QPolygon QPolygonOf(std::span<const CanvasPoint> points) {
  QPolygon polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points) polygon.append(QPoint(p.X, p.Y));
  return polygon;
}

}  // namespace

void QtCanvas::Polygon(std::span<const CanvasPoint> points) {
  if (points.empty() || (!State_.PenVisible() && !State_.BrushVisible())) return;
  if (!Raster_) return PainterPolygon(points);
  // While the raster thread falls behind, this thread merges the straight
  // runs (see DrawFast), and then takes the box of the merged outline, a
  // few vertices instead of hundreds: it is the same box, as merging drops
  // only vertices that lie between two it keeps.
  const bool merged = Queue_ && Queue_->Behind();
  if (merged) MergeStraightRuns(points, Straight_);
  const std::span<const CanvasPoint> boxed = merged ? std::span<const CanvasPoint>(Straight_) : points;
  CanvasPoint low, high;
  BoxOf(boxed, low, high);
  RasterPolygon(points, merged ? boxed : std::span<const CanvasPoint>(), low, high);
}

void QtCanvas::PolygonMerged(std::span<const CanvasPoint> points, const MergedPolygon& merged) {
  if (points.empty() || (!State_.PenVisible() && !State_.BrushVisible())) return;
  if (!Raster_ || merged.Points.empty()) return Polygon(points);
  RasterPolygon(points, merged.Points, merged.Low, merged.High);
}

void QtCanvas::RasterPolygon(std::span<const CanvasPoint> points,
                             std::span<const CanvasPoint> straight, CanvasPoint low,
                             CanvasPoint high) {
  if (!Area_.Contains(low.X, low.Y) || !Area_.Contains(high.X, high.Y)) return PainterPolygon(points);
  if (DrawFast(points, straight, low, high)) return;
  if (straight.empty()) {
    MergeStraightRuns(points, Straight_);
    straight = Straight_;
  }
  Flush();
  ApplyPen();
  ApplyBrush();
  Painter_->drawPolygon(QPolygonOf(straight), Qt::OddEvenFill);
  DrawVertices(points);
}

void QtCanvas::PainterPolygon(std::span<const CanvasPoint> points) {
  Flush();
  ApplyPen();
  ApplyBrush();
  const bool inGuard = std::all_of(points.begin(), points.end(), [this](const CanvasPoint& p) {
    return Area_.Contains(p.X, p.Y);
  });
  if (inGuard) {
    // Vector pictures: fewer vertices within a tenth of a pixel.
    QPolygonF polygon;
    for (const ClipPoint& p : ThinOutline(points, VectorTolerance)) polygon.append({p.X, p.Y});
    Painter_->drawPolygon(polygon, Qt::OddEvenFill);
    return;
  }
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const CanvasPoint& p : points) polygon.append(QPointF(p.X, p.Y));
  DrawClippedPolygon(polygon);
  DrawVertices(points);
}

// An outline Qt's painter stroked with a one-pixel pen gets its vertex
// pixels as the canvas's own outlines do (RasterOutline::Vertices); a
// translucent one is left as Qt drew it, each pixel blended once.
void QtCanvas::DrawVertices(std::span<const CanvasPoint> points) {
  if (!State_.PenVisible() || !IsOpaque(State_.PenColour) || !CosmeticPen() || !PlainPainter()) {
    return;
  }
  RasterOutline(Fill_->Target, PixelOf(State_.PenColour)).Vertices(points);
}

// Whether the painter maps canvas pixels to device pixels by the scale
// alone and clips nothing, so that pixel memory can be written directly.
bool QtCanvas::PlainPainter() const {
  return Fill_ && !Painter_->hasClipping() &&
         Painter_->worldTransform() == QTransform::fromScale(Scale_, Scale_);
}

// The polygon filled and outlined in the picture's memory: the same pixels
// as drawPolygon, in a fraction of the time for long curves.
bool QtCanvas::DrawFast(std::span<const CanvasPoint> points, std::span<const CanvasPoint> straight,
                        CanvasPoint low, CanvasPoint high) {
  const bool fill = State_.BrushVisible();
  // Translucent outlines are Qt's, which blends each of their pixels once.
  const bool outline =
      State_.PenVisible() && IsOpaque(State_.PenColour) && (CosmeticPen() || ScaledPen());
  const bool painterOutline = State_.PenVisible() && !outline;
  if (!PlainPainter()) return false;
  // The guard box keeps scaled vertices within the int32 range.
  const PixelTarget& target = Fill_->Target;
  if (!FitsFastFill({low.X * Scale_, low.Y * Scale_}, {high.X * Scale_, high.Y * Scale_}, target)) {
    return false;
  }
  const std::uint32_t brush = PixelOf(State_.BrushColour);
  const RasterQueue::Pen pen{PixelOf(State_.PenColour), Scale_};
  if (Scale_ == 1 && !painterOutline) {
    // The second thread merges the straight runs, which would otherwise be
    // the larger part of this thread's work per connector, unless they were
    // merged already (here while it fell behind, or where the outline was
    // computed): the same vertices either way.
    const bool merged = !straight.empty();
    Queue_->Polygon(merged ? straight : points, fill ? &brush : nullptr, outline ? &pen : nullptr,
                    !merged);
    return true;
  }
  if (straight.empty()) {
    MergeStraightRuns(points, Straight_);
    straight = Straight_;
  }
  const std::span<const CanvasPoint> polygon = straight;
  // A wide outline stays the painter's; switching its brush off and on
  // again then costs more than Qt's fill of a polygon with few vertices.
  constexpr std::size_t FewVertices = 32;
  if (painterOutline && (!fill || polygon.size() < FewVertices)) return false;
  std::span<const CanvasPoint> device = polygon;
  if (Scale_ != 1) {
    Fill_->Points.clear();
    for (const CanvasPoint& p : polygon) Fill_->Points.push_back({p.X * Scale_, p.Y * Scale_});
    device = Fill_->Points;
  }
  Queue_->Polygon(device, fill ? &brush : nullptr, outline ? &pen : nullptr, false);
  if (painterOutline) {
    Flush();
    ApplyPen();
    Painter_->setBrush(Qt::NoBrush);
    BrushDirty_ = true;
    Painter_->drawPolygon(QPolygonOf(polygon), Qt::OddEvenFill);
  }
  return true;
}

void QtCanvas::DrawClippedPolygon(const QPolygonF& polygon) {
  std::vector<ClipPoint> points;
  points.reserve(static_cast<std::size_t>(polygon.size()));
  for (const QPointF& p : polygon) points.push_back({p.x(), p.y()});
  const std::vector<ClipPoint> clipped = ClipPolygon(Area_.Box(), points);
  if (clipped.empty()) return;
  QPolygonF result;
  result.reserve(static_cast<qsizetype>(clipped.size()));
  for (const ClipPoint& p : clipped) result.append(QPointF(p.X, p.Y));
  Painter_->drawPolygon(result, Qt::OddEvenFill);
}

void QtCanvas::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  DrawBox(l, t, r, b, true);
}

void QtCanvas::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  DrawBox(l, t, r, b, false);
}

// The box's right and bottom are outside it: an outlined QRect(l, t, w, h)
// covers w + 1 by h + 1 pixels, a filled one without pen w by h, so the box
// maps to w = r - l - 1 and h = b - t - 1 (the old canvas, too, fills one
// pixel less when there is no outline). Inverted boxes are put in order.
void QtCanvas::DrawBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b,
                       bool ellipse) {
  if (!State_.PenVisible() && !State_.BrushVisible()) return;
  const DrawnBox drawn = DrawnBoxOf(l, t, r, b);
  l = drawn.Left;
  t = drawn.Top;
  const std::int64_t w = drawn.Width, h = drawn.Height;
  const bool inGuard = Area_.Contains(l, t) && Area_.Contains(l + w, t + h);
  if (inGuard && w > 0 && h > 0 && DrawBoxFast(l, t, w, h, ellipse)) return;
  if (ellipse && inGuard && StampEllipse(l, t, w, h)) return;
  Flush();
  ApplyPen();
  ApplyBrush();
  if (inGuard) {
    if (w == 0 || h == 0) {
      // Qt draws nothing for an empty QRect; the old canvas draws a dot or
      // a line, the marker of half size 0.
      if (!State_.PenVisible()) return;
      const QPoint from(static_cast<int>(l), static_cast<int>(t));
      const QPoint to(static_cast<int>(l + w), static_cast<int>(t + h));
      Painter_->drawLine(from, to);
      Painter_->drawPoint(to);
      return;
    }
    const QRect box(static_cast<int>(l), static_cast<int>(t), static_cast<int>(w),
                    static_cast<int>(h));
    if (ellipse) {
      Painter_->drawEllipse(box);
    } else {
      Painter_->drawRect(box);
    }
    return;
  }
  const auto L = static_cast<double>(l), T = static_cast<double>(t);
  const auto R = static_cast<double>(l + w), B = static_cast<double>(t + h);
  if (ellipse) {
    // Huge circles, whose outline polygon would have up to 2^17 corners,
    // mostly either cover the guard box or miss it.
    const EllipsePlace place = PlaceOfGuard(L, T, R, B, Area_.Box());
    if (place == EllipsePlace::Covers) FillRect(0, 0, Area_.Width, Area_.Height);
    if (place == EllipsePlace::Crosses) DrawClippedPolygon(EllipsePolygon(L, T, R, B));
  } else {
    DrawClippedPolygon(QPolygonF({QPointF(L, T), QPointF(R, T), QPointF(R, B), QPointF(L, B)}));
  }
}

// Boxes on scaled pictures with a one-pixel pen or none, in the picture's
// memory: the painter's general paths would stroke each small marker.
bool QtCanvas::DrawBoxFast(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h,
                           bool ellipse) {
  if (Scale_ == 1) return false;
  const bool ownPen = ScaledPen() && IsOpaque(State_.PenColour);
  if ((State_.PenVisible() && !ownPen) || !PlainPainter()) return false;
  const double n = Scale_;
  const ClipPoint low{static_cast<double>(l) * n, static_cast<double>(t) * n};
  const ClipPoint high{static_cast<double>(l + w) * n, static_cast<double>(t + h) * n};
  const std::uint32_t brush = PixelOf(State_.BrushColour);
  const RasterQueue::Pen pen{PixelOf(State_.PenColour), Scale_};
  Queue_->Box(low, high, ellipse, State_.BrushVisible() ? &brush : nullptr, State_.PenVisible() ? &pen : nullptr);
  return true;
}

// Small opaque ellipses on the unscaled picture, whole on it: the painter's
// own pixels, stamped on the second thread.
bool QtCanvas::StampEllipse(std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h) {
  const CanvasPoint at{static_cast<std::int32_t>(l), static_cast<std::int32_t>(t)};
  if (!LastStamp_.HoldsFor(w, h, State_)) LastStamp_ = ChooseStamp(w, h);
  if (LastStamp_.Stamp == nullptr || !StampFits(*LastStamp_.Stamp, at, Fill_->Target)) {
    return false;
  }
  Queue_->Stamp(*LastStamp_.Stamp, at, LastStamp_.Fill, LastStamp_.Pen);
  return true;
}

// The stamp of a w by h ellipse with the current tools, none where the
// painter must draw it. Only text drawing moves or clips the painter, and
// it puts it back, so the choice holds for as long as the tools do.
QtCanvas::StampChoice QtCanvas::ChooseStamp(std::int64_t w, std::int64_t h) {
  StampChoice choice{nullptr, w, h, State_, 0, 0};
  const bool pen = State_.PenVisible(), brush = State_.BrushVisible();
  if (Scale_ != 1 || w < 1 || h < 1 || w > EllipseStamps::MaxSide || h > EllipseStamps::MaxSide) {
    return choice;
  }
  if ((pen && (!CosmeticPen() || !IsOpaque(State_.PenColour))) ||
      (brush && !IsOpaque(State_.BrushColour)) || !PlainPainter()) {
    return choice;
  }
  if (!Stamps_) Stamps_ = std::make_unique<EllipseStamps>();
  choice.Stamp =
      Stamps_->Of(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h), pen, brush);
  choice.Fill = PixelOf(State_.BrushColour);
  choice.Pen = PixelOf(State_.PenColour);
  return choice;
}

// Waits until the shapes handed to the raster queue are drawn, so that the
// painter draws over them in order.
void QtCanvas::Flush() {
  if (Queue_) Queue_->Drain();
}

// Fills with the brush only; the box is cut to the device first, so far-off
// corners cost nothing.
void QtCanvas::FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  if (!State_.BrushVisible()) return;
  const std::optional<GuardArea::Cut> cut = Area_.OnDevice(l, t, r, b);
  if (!cut) return;
  Flush();
  Painter_->fillRect(QRect(cut->Left, cut->Top, cut->Width, cut->Height),
                     ToQColor(State_.BrushColour));
}

}  // namespace orbisk
