/*
 * Builds the SVG text in one string and writes it to the device in chunks of about a megabyte.
 * Before each shape VectorCanvas calls UsePaint, which opens a new group only when the style text
 * changes, so each element carries only its geometry. A failed write is remembered, not reported
 * at once; Finish closes any open group and the document and reports it.
 */
#include "platform/qt/SvgCanvas.h"

#include <charconv>

#include <QIODevice>

namespace orbisk {

namespace {

constexpr std::size_t ChunkBytes = std::size_t{1} << 20;

void AppendInt(std::string& out, std::int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace

SvgCanvas::SvgCanvas(QIODevice& out, std::int32_t width, std::int32_t height)
    : VectorCanvas(width, height), Out_(out) {
  Text_.reserve(ChunkBytes + 4096);
  Text_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "version=\"1.1\" width=\"";
  AppendInt(Text_, width);
  Text_ += "\" height=\"";
  AppendInt(Text_, height);
  Text_ += "\" viewBox=\"0 0 ";
  AppendInt(Text_, width);
  Text_ += ' ';
  AppendInt(Text_, height);
  Text_ += "\">\n<title>Orbisk picture</title>\n";
}

SvgCanvas::~SvgCanvas() = default;

void SvgCanvas::AppendColour(std::string& out, Colour c, const char* opacity) {
  static constexpr char Hex[] = "0123456789abcdef";
  // The bytes go in red, green, blue order from the low end, so red 255 alone gives "#ff0000".
  const unsigned bytes[] = {c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu};
  out += '#';
  for (const unsigned b : bytes) {
    out += Hex[b >> 4];
    out += Hex[b & 0xF];
  }
  if (IsOpaque(c)) return;
  // Closes the fill or stroke value and opens the opacity attribute; the caller writes its closing
  // quote.
  out += "\" ";
  out += opacity;
  out += "=\"";
  AppendShortNumber(out, OpacityOf(c));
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
  // After one failed write, later chunks are dropped, but the buffer is still cleared so it does
  // not keep growing.
  if (!Failed_ && Out_.write(Text_.data(), size) != size) Failed_ = true;
  Text_.clear();
}

void SvgCanvas::AppendStyle(std::string& out, Paint paint) const {
  out += "fill=\"";
  if (paint != Paint::Stroke && State().BrushVisible()) {
    AppendColour(out, State().BrushColour, "fill-opacity");
    out += "\" fill-rule=\"evenodd";
  } else {
    out += "none";
  }
  out += "\" stroke=\"";
  if (paint == Paint::Fill || !State().PenVisible()) {
    out += "none\"";
    return;
  }
  AppendColour(out, State().PenColour, "stroke-opacity");
  const std::int32_t width = PenPixels();
  // PenPixels never returns less than 1, so pens of 0 and 1 both take the one-pixel flat form.
  if (width == 1) {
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
void SvgCanvas::UsePaint(Paint paint) {
  Style_.clear();
  AppendStyle(Style_, paint);
  // An unchanged style keeps the open group. Every style starts with fill=, so Group_ is never
  // empty while a group is open.
  if (Style_ == Group_) return;
  if (!Group_.empty()) Text_ += "</g>\n";
  Text_ += "<g ";
  Text_ += Style_;
  Text_ += ">\n";
  Group_.swap(Style_);
}

void SvgCanvas::Number(double value) { AppendShortNumber(Text_, value); }

void SvgCanvas::ClosedPath(std::span<const ClipPoint> points) {
  Text_ += "<path d=\"M";
  // SVG takes the coordinates after M as further line points, so the outline reads M x y x y ...
  // Z.
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (k > 0) Text_ += ' ';
    Number(points[k].X);
    Text_ += ' ';
    Number(points[k].Y);
  }
  Text_ += "Z\"/>\n";
  // Only the path writers flush, so boxes and texts stay buffered until the next path or Finish.
  if (Text_.size() > ChunkBytes) Flush();
}

void SvgCanvas::Lines(std::span<const ClipPoint> ends) {
  Text_ += "<path d=\"";
  // Each pair starts its own M subpath, and an odd last end is ignored; ends
  // (0,0),(5,0),(5,5),(9,9) give M0 0 5 0M5 5 9 9.
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {
    Text_ += 'M';
    Number(ends[k].X);
    Text_ += ' ';
    Number(ends[k].Y);
    Text_ += ' ';
    Number(ends[k + 1].X);
    Text_ += ' ';
    Number(ends[k + 1].Y);
  }
  Text_ += "\"/>\n";
  if (Text_.size() > ChunkBytes) Flush();
}

void SvgCanvas::Box(double l, double t, double r, double b, bool ellipse) {
  // Equal width and height make a circle: l 0, t 0, r 10, b 10 gives cx 5, cy 5, r 5.
  const bool circle = ellipse && r - l == b - t;
  Text_ += circle ? "<circle cx=\"" : ellipse ? "<ellipse cx=\"" : "<rect x=\"";
  Number(ellipse ? (l + r) / 2 : l);
  Text_ += ellipse ? "\" cy=\"" : "\" y=\"";
  Number(ellipse ? (t + b) / 2 : t);
  Text_ += circle ? "\" r=\"" : ellipse ? "\" rx=\"" : "\" width=\"";
  Number(ellipse ? (r - l) / 2 : r - l);
  if (!circle) {
    Text_ += ellipse ? "\" ry=\"" : "\" height=\"";
    Number(ellipse ? (b - t) / 2 : b - t);
  }
  Text_ += "\"/>\n";
}

void SvgCanvas::FillBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) {
  Text_ += "<rect x=\"";
  AppendInt(Text_, l);
  Text_ += "\" y=\"";
  AppendInt(Text_, t);
  Text_ += "\" width=\"";
  AppendInt(Text_, w);
  Text_ += "\" height=\"";
  AppendInt(Text_, h);
  Text_ += "\"/>\n";
}

}  // namespace orbisk
