#include "platform/qt/EllipseStamps.h"

#include <algorithm>

#include <QImage>
#include <QPainter>

namespace orbisk {
namespace {

constexpr QRgb Background = 0xff000000, PenPixel = 0xffff0000, BrushPixel = 0xff00ff00;

// Room around the box: flat ellipses reach a few pixels beyond its ends.
constexpr std::int32_t Margin = EllipseStamps::MaxSide / 2 + 2;

// The ellipse drawn as the canvas draws it, Margin pixels in from the corner
// of a picture with that margin on every side.
QImage DrawnEllipse(std::int32_t w, std::int32_t h, bool pen, bool brush) {
  QImage image(w + 1 + 2 * Margin, h + 1 + 2 * Margin, QImage::Format_RGB32);
  image.fill(Background);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (pen) {
    painter.setPen(QPen(QColor::fromRgb(PenPixel), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  } else {
    painter.setPen(Qt::NoPen);
  }
  if (brush) {
    painter.setBrush(QColor::fromRgb(BrushPixel));
  } else {
    painter.setBrush(Qt::NoBrush);
  }
  painter.drawEllipse(QRect(Margin, Margin, w, h));
  return image;
}

// The runs of row y of the drawn picture, and the stamp's extent grown to
// them.
void AddRuns(const QImage& image, std::int32_t y, SpanStamp& stamp) {
  const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const std::int32_t width = image.width();
  std::int32_t x = 0;
  while (x < width) {
    const QRgb pixel = row[x];
    std::int32_t end = x + 1;
    while (end < width && row[end] == pixel) ++end;
    if (pixel != Background) {
      stamp.Runs.push_back({y - Margin, x - Margin, end - Margin, pixel == PenPixel});
      stamp.Left = std::min(stamp.Left, x - Margin);
      stamp.Right = std::max(stamp.Right, end - Margin);
      stamp.Top = std::min(stamp.Top, y - Margin);
      stamp.Bottom = std::max(stamp.Bottom, y - Margin + 1);
    }
    x = end;
  }
}

SpanStamp Learn(std::int32_t w, std::int32_t h, bool pen, bool brush) {
  const QImage image = DrawnEllipse(w, h, pen, brush);
  SpanStamp stamp;
  for (std::int32_t y = 0; y < image.height(); ++y) AddRuns(image, y, stamp);
  return stamp;
}

}  // namespace

const SpanStamp* EllipseStamps::Of(std::int32_t w, std::int32_t h, bool pen, bool brush) {
  const Key key{w, h, pen, brush};
  if (Last_ != nullptr && key == LastKey_) return Last_;
  auto found = Stamps_.find(key);
  if (found == Stamps_.end()) found = Stamps_.emplace(key, Learn(w, h, pen, brush)).first;
  LastKey_ = key;
  // A shape that reaches the picture's edge may have been cut there.
  const SpanStamp& stamp = found->second;
  const bool whole = stamp.Left > -Margin && stamp.Top > -Margin &&
                     stamp.Right < w + 1 + Margin && stamp.Bottom < h + 1 + Margin;
  Last_ = whole ? &stamp : nullptr;
  return Last_;
}

}  // namespace orbisk
