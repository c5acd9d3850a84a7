#include "platform/qt/SvgCanvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <QIODevice>
#include <QImage>

#include "platform/qt/OutlineThin.h"
#include "platform/qt/QtCanvas.h"

namespace orbisk {

namespace {

// Guard margin beyond the larger side, as on the Qt canvas: coordinates
// beyond it are clipped before they are written, so that renderers with
// fixed-point arithmetic never see them.
constexpr std::int32_t GuardExtra = 1024;
constexpr std::size_t ChunkBytes = std::size_t{1} << 20;

void AppendInt(std::string& out, std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

SvgCanvas::SvgCanvas(QIODevice& out, std::int32_t width, std::int32_t height)
    : Out_(out),
      Width_(width),
      Height_(height),
      MeasureImage_(std::make_unique<QImage>(1, 1, QImage::Format_RGB32)),
      Measure_(std::make_unique<QtCanvas>(*MeasureImage_)) {
  GuardMargin_ = std::max(Width_, Height_) + GuardExtra;
  Text_.reserve(ChunkBytes + 4096);
  Text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "version=\"1.1\" width=\"";
  AppendInt(Text_, Width_);
  Text_ += "\" height=\"";
  AppendInt(Text_, Height_);
  Text_ += "\" viewBox=\"0 0 ";
  AppendInt(Text_, Width_);
  Text_ += ' ';
  AppendInt(Text_, Height_);
  Text_ += "\">\n<title>Orbisk picture</title>\n";
}

SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::AppendColour(std::string& out, Colour c) {
  static constexpr char Hex[] = "0123456789abcdef";
  const unsigned bytes[] = {c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu};
  out += '#';
  for (const unsigned b : bytes) {
    out += Hex[b >> 4];
    out += Hex[b & 0xF];
  }
}

bool SvgCanvas::Finish() {
  if (!Group_.empty()) Text_ += "</g>\n";
  Group_.clear();
  Text_ += "</svg>\n";
  Flush();
  return !Failed_;
}

void SvgCanvas::Flush() {
  if (Text_.empty()) return;
  const auto size = static_cast<qint64>(Text_.size());
  if (!Failed_ && Out_.write(Text_.data(), size) != size) Failed_ = true;
  Text_.clear();
}

void SvgCanvas::SetBrushColor(Colour c) {
  BrushColour_ = c;
  BrushClear_ = false;
}

bool SvgCanvas::InGuard(std::int64_t x, std::int64_t y) const {
  return x >= -GuardMargin_ && x <= std::int64_t{Width_} + GuardMargin_ && y >= -GuardMargin_ &&
         y <= std::int64_t{Height_} + GuardMargin_;
}

ClipBox SvgCanvas::Guard() const {
  const double m = GuardMargin_;
  return ClipBox{-m, -m, Width_ + m, Height_ + m};
}

// Pens as the Qt canvas sets them on vector devices: width 0 and 1 are one
// pixel with flat caps and mitred corners (Qt's miter limit), wider pens round.
void SvgCanvas::AppendStyle(std::string& out, Paint paint) const {
  out += "fill=\"";
  if (paint != Paint::Stroke && BrushVisible()) {
    AppendColour(out, BrushColour_);
    out += "\" fill-rule=\"evenodd";
  } else {
    out += "none";
  }
  out += "\" stroke=\"";
  if (paint == Paint::Fill || !PenVisible()) {
    out += "none\"";
    return;
  }
  AppendColour(out, PenColour_);
  const std::int32_t width = std::clamp(PenWidth_, 0, GuardMargin_);
  if (width <= 1) {
    out += "\" stroke-width=\"1\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\" "
           "stroke-miterlimit=\"2\"";
    return;
  }
  out += "\" stroke-width=\"";
  AppendInt(out, width);
  out += "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

// Elements carry no style of their own: a new group starts only when the
// style differs from the open one's.
void SvgCanvas::UseGroup(Paint paint) {
  Style_.clear();
  AppendStyle(Style_, paint);
  if (Style_ == Group_) return;
  if (!Group_.empty()) Text_ += "</g>\n";
  Text_ += "<g ";
  Text_ += Style_;
  Text_ += ">\n";
  Group_.swap(Style_);
}

// Whole numbers as integers; clipped points to a thousandth of a pixel.
void SvgCanvas::Number(double value) {
  if (value == std::trunc(value) && std::abs(value) < 1e15) {
    AppendInt(Text_, static_cast<std::int64_t>(value));
    return;
  }
  char digits[40];
  auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  Text_.append(digits, end);
}

void SvgCanvas::AppendPath(std::span<const ClipPoint> points) {
  Text_ += "<path d=\"M";
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (k > 0) Text_ += ' ';
    Number(points[k].X);
    Text_ += ' ';
    Number(points[k].Y);
  }
  Text_ += "Z\"/>\n";
  if (Text_.size() > ChunkBytes) Flush();
}

// One subpath per line, as the Qt canvas draws them one by one (no joins).
void SvgCanvas::AppendSegment(CanvasPoint from, CanvasPoint to) {
  if (from == to) return;
  ClipPoint a{static_cast<double>(from.X), static_cast<double>(from.Y)};
  ClipPoint b{static_cast<double>(to.X), static_cast<double>(to.Y)};
  if (!(InGuard(from.X, from.Y) && InGuard(to.X, to.Y)) && !ClipSegment(Guard(), a, b)) return;
  Text_ += 'M';
  Number(a.X);
  Text_ += ' ';
  Number(a.Y);
  Text_ += ' ';
  Number(b.X);
  Text_ += ' ';
  Number(b.Y);
}

void SvgCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const CanvasPoint from = Current_;
  Current_ = {x, y};
  Polyline(std::span<const CanvasPoint>{{from, Current_}});
}

void SvgCanvas::Polyline(std::span<const CanvasPoint> points) {
  if (points.empty()) return;
  Current_ = points.back();
  if (!PenVisible() || points.size() < 2) return;
  UseGroup(Paint::Stroke);
  const std::size_t start = Text_.size();
  Text_ += "<path d=\"";
  const std::size_t first = Text_.size();
  for (std::size_t k = 1; k < points.size(); ++k) AppendSegment(points[k - 1], points[k]);
  if (Text_.size() == first) {
    Text_.resize(start);  // nothing of it is drawn
    return;
  }
  Text_ += "\"/>\n";
  if (Text_.size() > ChunkBytes) Flush();
}

// Thinned first, clipped after: connector outlines reach far beyond the
// guard box and still carry a vertex per pixel column.
void SvgCanvas::Polygon(std::span<const CanvasPoint> points) {
  if (points.empty() || (!PenVisible() && !BrushVisible())) return;
  UseGroup(Paint::Shape);
  const std::vector<ClipPoint> thin = ThinOutline(points, VectorTolerance);
  const ClipBox guard = Guard();
  if (std::all_of(thin.begin(), thin.end(), [&](const ClipPoint& p) { return guard.Contains(p); })) {
    AppendPath(thin);
    return;
  }
  const std::vector<ClipPoint> clipped = ClipPolygon(guard, thin);
  if (!clipped.empty()) AppendPath(clipped);
}

void SvgCanvas::Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  DrawBox(l, t, r, b, true);
}

void SvgCanvas::Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  DrawBox(l, t, r, b, false);
}

// The box as the Qt canvas maps it: w = r - l - 1 by h = b - t - 1, an
// empty one as a line and a dot; boxes leaving the guard box are cut to it
// (an ellipse only when it misses it altogether).
void SvgCanvas::DrawBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b,
                        bool ellipse) {
  if (!PenVisible() && !BrushVisible()) return;
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  const std::int64_t w = std::max<std::int64_t>(0, r - l - 1);
  const std::int64_t h = std::max<std::int64_t>(0, b - t - 1);
  const bool inGuard = InGuard(l, t) && InGuard(l + w, t + h);
  if (inGuard && (w == 0 || h == 0)) {
    if (PenVisible()) DrawDash(l, t, l + w, t + h);
    return;
  }
  const ClipBox guard = Guard();
  const auto L = static_cast<double>(l), T = static_cast<double>(t);
  const auto R = static_cast<double>(l + w), B = static_cast<double>(t + h);
  if (R < guard.Left || L > guard.Right || B < guard.Top || T > guard.Bottom) return;
  UseGroup(Paint::Shape);
  if (!ellipse && !inGuard) {
    const ClipPoint corners[] = {{L, T}, {R, T}, {R, B}, {L, B}};
    const std::vector<ClipPoint> clipped = ClipPolygon(guard, corners);
    if (!clipped.empty()) AppendPath(clipped);
    return;
  }
  const bool circle = ellipse && w == h;
  Text_ += circle ? "<circle cx=\"" : ellipse ? "<ellipse cx=\"" : "<rect x=\"";
  Number(ellipse ? (L + R) / 2 : L);
  Text_ += ellipse ? "\" cy=\"" : "\" y=\"";
  Number(ellipse ? (T + B) / 2 : T);
  Text_ += circle ? "\" r=\"" : ellipse ? "\" rx=\"" : "\" width=\"";
  Number(ellipse ? (R - L) / 2 : R - L);
  if (!circle) {
    Text_ += ellipse ? "\" ry=\"" : "\" height=\"";
    Number(ellipse ? (B - T) / 2 : B - T);
  }
  Text_ += "\"/>\n";
}

// An empty box: the line from its corner and a dot at its end (a pixel
// square for the one-pixel pen, a round cap for wider ones).
void SvgCanvas::DrawDash(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  UseGroup(Paint::Stroke);
  const double half = PenWidth_ <= 1 ? 0.5 : 0;
  const auto x = static_cast<double>(r), y = static_cast<double>(b);
  Text_ += "<path d=\"";
  AppendSegment({static_cast<std::int32_t>(l), static_cast<std::int32_t>(t)},
                {static_cast<std::int32_t>(r), static_cast<std::int32_t>(b)});
  Text_ += 'M';
  Number(x - half);
  Text_ += ' ';
  Number(y);
  Text_ += ' ';
  Number(x + half);
  Text_ += ' ';
  Number(y);
  Text_ += "\"/>\n";
}

void SvgCanvas::FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
  if (!BrushVisible()) return;
  const std::int32_t left = std::max(l, 0), top = std::max(t, 0);
  const std::int32_t right = std::min(r, Width_), bottom = std::min(b, Height_);
  if (right <= left || bottom <= top) return;
  UseGroup(Paint::Fill);
  Text_ += "<rect x=\"";
  AppendInt(Text_, left);
  Text_ += "\" y=\"";
  AppendInt(Text_, top);
  Text_ += "\" width=\"";
  AppendInt(Text_, right - left);
  Text_ += "\" height=\"";
  AppendInt(Text_, bottom - top);
  Text_ += "\"/>\n";
}

void SvgCanvas::SetFont(const CanvasFont& font) { Measure_->SetFont(font); }

const CanvasFont& SvgCanvas::Font() const { return Measure_->Font(); }

TextSize SvgCanvas::TextExtent(std::string_view text) { return Measure_->TextExtent(text); }

}  // namespace orbisk
