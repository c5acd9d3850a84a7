/*
 * Tests Picture: Resize brings each side into 1..MaxPictureSide and whitens the picture; Pixels
 * gives writable access to the image's own memory; SaveBmp and SavePng write files that read back,
 * replace an existing file and report failures. The PictureFile fixture draws its sample through a
 * canvas that is released before the picture is returned.
 */
#include "shell/Picture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "model/Limits.h"
#include "platform/qt/QtCanvas.h"

namespace orbisk {
namespace {

TEST(Picture, ResizeLimitsEachSideAndMakesItWhite) {
  struct Case {
    std::int32_t Width, Height, ExpectWidth, ExpectHeight;
  };
  // Zero and negative sides become 1, and an enormous one becomes MaxPictureSide.
  const Case cases[] = {{300, 200, 300, 200},
                        {0, 0, 1, 1},
                        {-5, 20, 1, 20},
                        {2000000000, 10, MaxPictureSide, 10}};
  for (const Case& c : cases) {
    Picture picture(10, 10);
    // Filled black first, so a white corner after Resize shows that the resize repainted.
    picture.Image().fill(Qt::black);
    ASSERT_TRUE(picture.Resize(c.Width, c.Height));
    EXPECT_EQ(picture.Width(), c.ExpectWidth);
    EXPECT_EQ(picture.Height(), c.ExpectHeight);
    EXPECT_EQ(picture.Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.Image().format(), QImage::Format_RGB32);
  }
}

TEST(Picture, PixelsAreThePictureInPlace) {
  Picture picture(7, 5);
  const PixelView view = picture.Pixels();
  EXPECT_EQ(view.Width, 7);
  EXPECT_EQ(view.Height, 5);
  // Rows are reached through BytesPerLine, which is only required to be at least four bytes per
  // pixel.
  EXPECT_GE(view.BytesPerLine, 7 * 4);
  // Pixel (3, 2) starts at 2 * BytesPerLine + 3 * 4. Zeroing its three colour bytes makes it
  // black, and the QImage sees the change.
  view.Bits[2 * view.BytesPerLine + 3 * 4 + 0] = 0;  // the three colour bytes of (3, 2)
  view.Bits[2 * view.BytesPerLine + 3 * 4 + 1] = 0;
  view.Bits[2 * view.BytesPerLine + 3 * 4 + 2] = 0;
  EXPECT_EQ(picture.Image().pixel(3, 2), qRgb(0, 0, 0));
}

class PictureFile : public testing::Test {
 protected:
  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

  static Picture Sample() {
    Picture picture(20, 10);
    {
      const auto canvas = picture.MakeCanvas();
      canvas->SetBrushColor(MakeColour(10, 20, 30));
      canvas->FillRect(5, 5, 6, 6);
    }
    return picture;
  }

  QTemporaryDir Dir;
};

TEST_F(PictureFile, BmpHas24BitsPerPixelAndRoundTrips) {
  QString error;
  ASSERT_TRUE(Sample().SaveBmp(Path("a.bmp"), error)) << error.toStdString();
  QFile file(Path("a.bmp"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_GT(bytes.size(), 30);
  EXPECT_EQ(bytes.left(2), "BM");
  // BMP keeps bits per pixel as a little-endian 16-bit number at byte offset 28.
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8,
            24);
  const QImage back(Path("a.bmp"));
  EXPECT_EQ(back.size(), QSize(20, 10));
  EXPECT_EQ(back.pixel(5, 5) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
  EXPECT_EQ(back.pixel(6, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(PictureFile, PngRoundTripsAndReplacesAnOldFile) {
  // A file of junk at the target path, which the save must replace.
  QFile old(Path("a.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("not a picture");
  old.close();
  QString error;
  ASSERT_TRUE(Sample().SavePng(Path("a.png"), error)) << error.toStdString();
  const QImage back(Path("a.png"));
  ASSERT_EQ(back.size(), QSize(20, 10));
  EXPECT_EQ(back.pixel(5, 5) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
}

TEST_F(PictureFile, FailedWritesAreReported) {
  // A path inside a missing folder, the folder itself, and a path under /proc: none of them can be
  // written as a file.
  for (const QString& path : {Path("missing/a.bmp"), Dir.path(), QStringLiteral("/proc/a.png")}) {
    QString error;
    EXPECT_FALSE(Sample().SaveBmp(path, error)) << path.toStdString();
    EXPECT_FALSE(error.isEmpty()) << path.toStdString();
  }
  // The failed save creates no folder on the way.
  EXPECT_FALSE(QFile::exists(Path("missing/a.bmp")));
}

}  // namespace
}  // namespace orbisk
