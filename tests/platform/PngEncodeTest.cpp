// The export's own PNG encoder: any picture it takes reads back with the
// same pixels (Qt's reader checks the chunks' CRCs and the zlib stream).
#include <gtest/gtest.h>

#include "platform/qt/ExactPalette.h"
#include "platform/qt/PngEncode.h"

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

TEST(PngEncode, ReadsBackWithTheSamePixels) {
  struct Case {
    int Width, Height;
    bool Palette;
  };
  for (const Case c : {Case{1, 1, false}, Case{37, 23, false}, Case{300, 2, false},
                       Case{1, 1, true}, Case{16, 9, true}}) {
    QImage image = Pattern(c.Width, c.Height);
    if (c.Palette) image = ExactPalette(image);
    ASSERT_FALSE(image.isNull());
    const QByteArray png = EncodePng(image);
    ASSERT_FALSE(png.isEmpty());
    const QImage back = QImage::fromData(png, "PNG");
    ASSERT_FALSE(back.isNull()) << c.Width << "x" << c.Height;
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32))
        << c.Width << "x" << c.Height << (c.Palette ? " palette" : "");
  }
}

TEST(PngEncode, LeavesOtherFormatsToQt) {
  EXPECT_TRUE(EncodePng(QImage()).isEmpty());
  EXPECT_TRUE(EncodePng(QImage(4, 4, QImage::Format_ARGB32)).isEmpty());
  EXPECT_TRUE(EncodePng(QImage(4, 4, QImage::Format_Mono)).isEmpty());
}

}  // namespace
}  // namespace orbisk
