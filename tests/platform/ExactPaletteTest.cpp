// Palette pictures for PNG export: the same pixels, or none at all.
#include <gtest/gtest.h>

#include "platform/qt/ExactPalette.h"

namespace orbisk {
namespace {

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
  for (const Case c : {Case{0, true}, Case{2, true}, Case{255, true}, Case{256, false},
                       Case{511, false}}) {
    const QImage image = WithColours(c.Colours);
    const QImage palette = ExactPalette(image);
    ASSERT_EQ(!palette.isNull(), c.Palette) << c.Colours;
    if (!c.Palette) continue;
    EXPECT_EQ(palette.format(), QImage::Format_Indexed8);
    EXPECT_EQ(palette.colorCount(), c.Colours + 1);
    EXPECT_EQ(palette.convertToFormat(QImage::Format_RGB32), image) << c.Colours;
  }
}

}  // namespace
}  // namespace orbisk
