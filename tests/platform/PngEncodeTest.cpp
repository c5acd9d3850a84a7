// The export's own PNG encoder: any picture it takes reads back with the
// same pixels (Qt's reader checks the chunks' CRCs and the zlib stream).
#include <gtest/gtest.h>

#include <QImage>

#include "raster/ExactPalette.h"
#include "raster/PngEncode.h"

namespace orbisk {
namespace {

QImage Pattern(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows that repeat, rows that differ, and every byte value.
      image.setPixel(x, y, y % 3 == 0 ? qRgb(255, 255, 255) : qRgb(x * 7, y * 13, (x ^ y) * 5));
    }
  }
  return image;
}

PixelView ViewOf(QImage& image) {
  return {image.bits(), image.width(), image.height(), image.bytesPerLine()};
}

TEST(PngEncode, ReadsBackWithTheSamePixels) {
  struct Case {
    int Width, Height;
    bool Palette;
  };
  for (const Case c : {Case{1, 1, false}, Case{37, 23, false}, Case{300, 2, false},
                       Case{1, 1, true}, Case{16, 9, true}}) {
    QImage image = Pattern(c.Width, c.Height);
    std::string png;
    if (c.Palette) {
      const auto palette = ExactPalette(ViewOf(image));
      ASSERT_TRUE(palette.has_value());
      png = EncodePng(*palette);
    } else {
      png = EncodePng(ViewOf(image));
    }
    ASSERT_FALSE(png.empty());
    const QImage back = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                         static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(back.isNull()) << c.Width << "x" << c.Height;
    EXPECT_EQ(back.format() == QImage::Format_Indexed8, c.Palette);
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image)
        << c.Width << "x" << c.Height << (c.Palette ? " palette" : "");
  }
}

TEST(PngEncode, EmptyPicturesAreLeftToQt) {
  EXPECT_TRUE(EncodePng(PixelView{}).empty());
  EXPECT_TRUE(EncodePng(PalettePicture{}).empty());
}

}  // namespace
}  // namespace orbisk
