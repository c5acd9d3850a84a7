// Palette pictures for PNG export: the same pixels, or none at all.
#include <gtest/gtest.h>

#include <QImage>

#include "raster/ExactPalette.h"

namespace orbisk {
namespace {

// Fills a 64 x 8 white picture with the given number of colours, row by row; colour k has red k %
// 256, green k / 256 and blue 7, so k = 300 lands at (44, 4) as qRgb(44, 1, 7).
QImage WithColours(int colours) {
  QImage image(64, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int k = 0; k < colours; ++k) image.setPixel(k % 64, k / 64, qRgb(k % 256, k / 256, 7));
  return image;
}

TEST(ExactPalette, KeepsEveryPixelOrGivesUp) {
  struct Case {
    int Colours;  // besides white
    bool Palette;
  };
  // White counts as one more colour, so 255 gives 256 colours, which still fit a palette, and 256
  // gives 257, which do not.
  for (const Case c : {Case{0, true}, Case{2, true}, Case{255, true}, Case{256, false},
                       Case{511, false}}) {
    QImage image = WithColours(c.Colours);
    const auto palette =
        ExactPalette({image.bits(), image.width(), image.height(), image.bytesPerLine()});
    ASSERT_EQ(palette.has_value(), c.Palette) << c.Colours;
    if (!c.Palette) continue;
    ASSERT_EQ(palette->Colours.size(), static_cast<std::size_t>(c.Colours + 1));
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // One index per pixel at y * 64 + x, and it must look up the pixel's own colour with the
        // alpha masked off.
        const std::uint32_t colour = palette->Colours[palette->Indexes[y * 64 + x]];
        ASSERT_EQ(colour, image.pixel(x, y) & 0xFFFFFFu) << c.Colours << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace orbisk
