#pragma once
// A small white picture with a QtCanvas on it, and ways to read it back in
// script colours.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>

#include <QImage>

#include "model/Colour.h"
#include "platform/qt/QtCanvas.h"

namespace orbisk::test {

inline constexpr Colour White = 0xFFFFFF;
inline constexpr Colour Black = 0x000000;
inline constexpr Colour Red = 0x0000FF;
inline constexpr Colour Blue = 0xFF0000;

using PixelSet = std::set<std::pair<int, int>>;

class CanvasPicture {
 public:
  explicit CanvasPicture(int width = 60, int height = 60)
      : Image(width, height, QImage::Format_RGB32) {
    Image.fill(Qt::white);
    Canvas = std::make_unique<QtCanvas>(Image);
  }

  // Ends painting so that the pixels can be read.
  const QImage& Finish() {
    Canvas.reset();
    return Image;
  }

  Colour At(int x, int y) {
    Finish();
    const QRgb rgb = Image.pixel(x, y);
    return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
  }

  // Every pixel that is not white.
  PixelSet Painted() {
    Finish();
    PixelSet painted;
    for (int y = 0; y < Image.height(); ++y) {
      for (int x = 0; x < Image.width(); ++x) {
        if ((Image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) painted.insert({x, y});
      }
    }
    return painted;
  }

  // The colours that occur, white included.
  std::set<Colour> Colours() {
    Finish();
    std::set<Colour> colours;
    for (int y = 0; y < Image.height(); ++y) {
      for (int x = 0; x < Image.width(); ++x) {
        const QRgb rgb = Image.pixel(x, y);
        colours.insert(MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb)));
      }
    }
    return colours;
  }

  QImage Image;
  std::unique_ptr<QtCanvas> Canvas;
};

// The smallest box around a set of pixels, right and bottom included.
struct Extent {
  int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
  int Width() const { return Right - Left + 1; }
  int Height() const { return Bottom - Top + 1; }
};

inline Extent ExtentOf(const PixelSet& pixels) {
  Extent e;
  for (const auto& [x, y] : pixels) {
    e.Left = std::min(e.Left, x), e.Top = std::min(e.Top, y);
    e.Right = std::max(e.Right, x), e.Bottom = std::max(e.Bottom, y);
  }
  return e;
}

// The pixels of an axis-aligned box, right and bottom included.
inline PixelSet Box(int l, int t, int r, int b) {
  PixelSet pixels;
  for (int y = t; y <= b; ++y) {
    for (int x = l; x <= r; ++x) pixels.insert({x, y});
  }
  return pixels;
}

}  // namespace orbisk::test
