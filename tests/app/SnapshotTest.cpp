/*
 * Tests the snapshot helpers on one 12 × 8 picture with a black column. SmoothedCopy must return a
 * softened copy and leave the shown Picture sharp. SaveSmoothedBmp must write that same copy as a
 * 24-bit BMP, or return false with a message in its error string. WithBmpExtension must add ".bmp"
 * only to names without a suffix. One checker states the expected pixels for both the in-memory
 * copy and the file read back.
 */
#include "app/Snapshot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "shell/Picture.h"

namespace orbisk {
namespace {

// A one-pixel black line at x = 5 down a white 12 x 8 picture.
Picture LinePicture() {
  Picture picture(12, 8);
  for (int y = 0; y < 8; ++y) picture.Image().setPixel(5, y, qRgb(0, 0, 0));
  return picture;
}

void ExpectSmoothedLine(const QImage& image) {
  ASSERT_EQ(image.size(), QSize(12, 8));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      const bool frame = x == 0 || y == 0 || x == 11 || y == 7;
      // The expected 170 is the mean of a 3 × 3 block holding one black column: (6 × 255 + 3 × 0)
      // / 9 = 170. That is why columns 4 to 6 turn grey while the one-pixel outer frame stays
      // white.
      const QRgb expect = !frame && x >= 4 && x <= 6 ? qRgb(170, 170, 170) : qRgb(255, 255, 255);
      EXPECT_EQ(image.pixel(x, y), expect) << x << "," << y;
    }
  }
}

TEST(Snapshot, LineBecomesAThreePixelGreyBandInsideAWhiteFrame) {
  const Picture picture = LinePicture();
  ExpectSmoothedLine(SmoothedCopy(picture));
  EXPECT_EQ(picture.Image().pixel(5, 3), qRgb(0, 0, 0));  // the shown picture stays sharp
}

TEST(Snapshot, BmpFileHoldsTheSmoothedPictureIn24Bits) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("shot.bmp"));
  QString error;
  ASSERT_TRUE(SaveSmoothedBmp(LinePicture(), path, error)) << error.toStdString();
  const QImage saved(path, "BMP");
  EXPECT_EQ(saved.depth(), 32);  // Qt reads 24-bit BMP into 32-bit RGB
  ExpectSmoothedLine(saved.convertToFormat(QImage::Format_RGB32));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray header = file.read(30);
  EXPECT_EQ(header.left(2), "BM");
  // Byte 28 of a BMP file is the low byte of the info header's bits-per-pixel field.
  EXPECT_EQ(static_cast<int>(header[28]), 24);  // bits per pixel
}

TEST(Snapshot, BmpExtensionOnlyWhenTheNameHasNone) {
  struct Case {
    const char* Name;
    const char* Expect;
  };
  // A dot counts only in the last path part, so the folder "a.b" does not stop ".bmp" being added.
  // Any existing suffix, even ".png", is kept.
  const Case cases[] = {{"/tmp/shot", "/tmp/shot.bmp"},
                        {"/tmp/shot.bmp", "/tmp/shot.bmp"},
                        {"/tmp/shot.png", "/tmp/shot.png"},
                        {"/tmp/a.b/shot", "/tmp/a.b/shot.bmp"}};
  for (const Case& c : cases) {
    EXPECT_EQ(WithBmpExtension(QString::fromLatin1(c.Name)), QString::fromLatin1(c.Expect));
  }
}

TEST(Snapshot, UnwritableFileIsReported) {
  QString error;
  EXPECT_FALSE(SaveSmoothedBmp(LinePicture(), QStringLiteral("/nonexistent-dir/x.bmp"), error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace orbisk
