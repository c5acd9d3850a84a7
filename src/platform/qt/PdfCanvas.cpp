/*
 * Writes a one-page PDF. Drawing calls append operators to the text in Content_ and track the
 * fill, stroke, width and alpha last written, so that unchanged state is not written again. Once
 * Content_ reaches 1 MiB it goes to the packing thread. Finish packs the rest, then writes the
 * catalog, pages, page, content and info objects and copies the file's parts to the device.
 */
#include "platform/qt/PdfCanvas.h"

#include <cmath>

#include <QIODevice>

#include "platform/qt/PackingThread.h"
#include "platform/qt/PdfFile.h"
#include "platform/qt/PdfFonts.h"

namespace orbisk {

namespace {

// Control points of a quarter ellipse as cubic Bezier curves.
constexpr double Kappa = 0.5522847498;

// Writes the three low bytes of c, lowest first, as fractions rounded to three places; a byte of
// 128 gives 128/255 = 0.50196, rounded to 0.502.
void AppendColour(std::string& out, Colour c, const char* op) {
  for (const unsigned shift : {0u, 8u, 16u}) {
    AppendShortNumber(out, std::round(((c >> shift) & 0xFFu) / 255.0 * 1000) / 1000);
    out += ' ';
  }
  out += op;
  out += '\n';
}

}  // namespace

PdfCanvas::PdfCanvas(std::int32_t width, std::int32_t height)
    : VectorCanvas(width, height),
      Fonts_(std::make_unique<PdfFonts>()),
      Packed_(std::make_unique<PackingThread>()) {
  // Picture pixels are points, y downwards from the top.
  Content_ = "1 0 0 -1 0 " + std::to_string(height) + " cm\n";
}

PdfCanvas::~PdfCanvas() = default;

bool PdfCanvas::FontsEmbeddable() const { return Fonts_->Embeddable(); }

bool PdfCanvas::Finish(QIODevice& out) {
  PdfFile file;
  // Object numbers are reserved first so that objects can refer to each other before any of them
  // is written.
  const int catalog = file.Reserve(), pages = file.Reserve(), page = file.Reserve();
  const int content = file.Reserve(), info = file.Reserve();
  const std::string fonts = Fonts_->Write(file);
  const std::string size = std::to_string(Width()) + " " + std::to_string(Height());
  file.Object(catalog, "<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
  file.Object(pages, "<< /Type /Pages /Kids [" + std::to_string(page) + " 0 R] /Count 1 >>");
  file.Object(page, "<< /Type /Page /Parent " + std::to_string(pages) + " 0 R /MediaBox [0 0 " +
                        size + "] /Resources << /Font << " + fonts + ">>" + AlphaStates() +
                        " >> /Contents " +
                        std::to_string(content) + " 0 R >>");
  // Content_ is passed as the last piece, so it can only be cleared after packing.
  file.PackedStream(content, "", Packed_->Finish(Content_));
  Content_.clear();
  file.Object(info, "<< /Creator (Orbisk) /Title (Orbisk picture) >>");
  for (const std::string_view part : file.Finish(catalog, info)) {
    const auto length = static_cast<qint64>(part.size());
    if (out.write(part.data(), length) != length) return false;
  }
  return true;
}

void PdfCanvas::UseFill(Colour c) {
  if (FillSet_ == c) return;
  FillSet_ = c;
  AppendColour(Content_, c, "rg");
  UseAlpha(c, false);
}

// Translucent colours set a graphics state of their alpha (/Fa: fills and
// texts, /Sa: strokes); opaque pictures need none.
void PdfCanvas::UseAlpha(Colour c, bool stroke) {
  const int alpha = ColourAlpha(c);
  int& set = stroke ? StrokeAlpha_ : FillAlpha_;
  if (set == alpha) return;
  // Each alpha used is collected so that AlphaStates can define its /Fa or /Sa state in the page's
  // resources.
  set = alpha;
  (stroke ? StrokeAlphas_ : FillAlphas_).insert(alpha);
  Content_ += (stroke ? "/Sa" : "/Fa") + std::to_string(alpha) + " gs\n";
}

std::string PdfCanvas::AlphaStates() const {
  if (FillAlphas_.empty() && StrokeAlphas_.empty()) return {};
  std::string states = " /ExtGState <<";
  for (const bool stroke : {false, true}) {
    for (const int alpha : stroke ? StrokeAlphas_ : FillAlphas_) {
      states += (stroke ? " /Sa" : " /Fa") + std::to_string(alpha) + (stroke ? " << /CA " : " << /ca ");
      // The state's opacity is taken from colour 0 carrying this alpha.
      AppendShortNumber(states, OpacityOf(WithAlpha(0, alpha)));
      states += " >>";
    }
  }
  return states + " >>";
}

// Pens as the Qt canvas sets them on vector devices: one point with flat
// caps and mitred corners (Qt's miter limit 2), wider pens round.
void PdfCanvas::UsePaint(Paint paint) {
  Paint_ = paint;
  // The fill colour is set only when this call fills.
  if (paint != Paint::Stroke && State().BrushVisible()) UseFill(State().BrushColour);
  if (paint == Paint::Fill || !State().PenVisible()) return;
  if (StrokeSet_ != State().PenColour) {
    StrokeSet_ = State().PenColour;
    AppendColour(Content_, State().PenColour, "RG");
    UseAlpha(State().PenColour, true);
  }
  const std::int32_t width = PenPixels();
  // Caps, joins and the miter limit depend on the width alone, so they are written only when it
  // changes.
  if (WidthSet_ == width) return;
  WidthSet_ = width;
  Content_ += std::to_string(width);
  Content_ += width == 1 ? " w 0 J 0 j 2 M\n" : " w 1 J 1 j\n";
}

void PdfCanvas::PaintOperator() {
  const bool fill = Paint_ != Paint::Stroke && State().BrushVisible();
  const bool stroke = Paint_ != Paint::Fill && State().PenVisible();
  // Fills use the even-odd rule; a path that is neither filled nor stroked ends with n and draws
  // nothing.
  Content_ += fill && stroke ? "B*\n" : fill ? "f*\n" : stroke ? "S\n" : "n\n";
  Spill();
}

void PdfCanvas::Spill() {
  // That is 1 MiB; past it Content_ is handed off and comes back empty, possibly reusing an
  // already packed buffer.
  constexpr std::size_t Long = 1 << 20;
  if (Content_.size() < Long) return;
  Packed_->Hand(Content_);
}

void PdfCanvas::Point(ShortText& text, double x, double y, std::string_view op) {
  text.Number(x);
  text.Put(" ");
  text.Number(y);
  text.Put(op);
}

void PdfCanvas::ClosedPath(std::span<const ClipPoint> points) {
  {
    ShortText text(Content_);
    for (std::size_t k = 0; k < points.size(); ++k) {
      Point(text, points[k].X, points[k].Y, k == 0 ? " m\n" : " l\n");
    }
    text.Put("h ");
  }
  PaintOperator();
}

void PdfCanvas::Lines(std::span<const ClipPoint> ends) {
  {
    ShortText text(Content_);
    // Ends come in pairs, each pair its own m/l subpath; an odd last point is left out.
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
      Point(text, ends[k].X, ends[k].Y, " m ");
      Point(text, ends[k + 1].X, ends[k + 1].Y, " l\n");
    }
    text.Put("S\n");
  }
  Spill();
}

// Four Bezier curves through the box's sides' middles: 13 points made of 5
// x and 5 y values, each value's text written once where all fit.
void PdfCanvas::EllipsePath(double l, double t, double r, double b) {
  // For the box (0, 0)-(10, 20): cx 5, cy 10, rx 5, ry 10, kx about 2.76 and ky about 5.52.
  const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
  const double kx = rx * Kappa, ky = ry * Kappa;
  const double xs[5] = {r, cx + kx, cx, cx - kx, l};
  const double ys[5] = {cy, cy + ky, b, cy - ky, t};
  // (x, y) of each point: the start, then three per curve.
  static constexpr int Points[13][2] = {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {4, 0},
                                        {4, 3}, {3, 4}, {2, 4}, {1, 4}, {0, 3}, {0, 0}};
  // The texts are built once only when all ten values fit ShortNumberText; otherwise every point
  // goes through Point.
  bool fit = true;
  for (int k = 0; k < 5; ++k) fit = fit && ShortNumberFits(xs[k]) && ShortNumberFits(ys[k]);
  ShortNumberText x[5], y[5];
  for (int k = 0; fit && k < 5; ++k) {
    x[k].Write(xs[k]);
    y[k].Write(ys[k]);
  }
  ShortText text(Content_);
  const auto point = [&](int k, std::string_view op) {
    const auto [i, j] = Points[k];
    if (!fit) return Point(text, xs[i], ys[j], op);
    text.Copy(x[i]);
    text.Put(" ");
    text.Copy(y[j]);
    text.Put(op);
  };
  point(0, " m\n");
  // The four curves use points 1-3, 4-6, 7-9 and 10-12; the last ends at (r, cy), where the path
  // started.
  for (int k = 1; k < 13; k += 3) {
    point(k, " ");
    point(k + 1, " ");
    point(k + 2, " c\n");
  }
  text.Put("h ");
}

void PdfCanvas::Box(double l, double t, double r, double b, bool ellipse) {
  if (ellipse) {
    EllipsePath(l, t, r, b);
  } else {
    ShortText text(Content_);
    Point(text, l, t, " ");
    // re takes a corner, a width and a height, so the box (2, 3)-(10, 7) writes 2 3 8 4 re.
    Point(text, r - l, b - t, " re ");
  }
  PaintOperator();
}

void PdfCanvas::FillBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
  // This fills in whatever fill colour is current and sets no colour itself.
  Content_ += std::to_string(l) + ' ' + std::to_string(t) + ' ' + std::to_string(w) + ' ' +
              std::to_string(h) + " re f\n";
}

}  // namespace orbisk
