// SVG and PDF exports of the feature demo, turned back into pixels by the
// usual viewers' libraries (rsvg-convert, pdftoppm), show the raster
// picture's colours in the same places; the PDF's texts can be found as text.
// Skipped where the converters are not installed.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "demos/DemoScripts.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/PdfCanvas.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"

namespace orbisk {
namespace {

struct Converted {
  bool Ran = false;
  QByteArray Out;
};

Converted Convert(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  return {true, process.readAllStandardOutput()};
}

// Pixels whose 5 x 5 neighbourhood in the raster picture is one colour lie
// away from every edge, where antialiasing and half-pixel placement cannot
// change them: there the converted picture must have that colour.
struct Comparison {
  int Checked = 0;
  int Differ = 0;
};

bool Uniform(const QImage& image, int x, int y) {
  const QRgb c = image.pixel(x, y);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      if (image.pixel(x + dx, y + dy) != c) return false;
    }
  }
  return true;
}

bool Near(QRgb a, QRgb b) {
  constexpr int Tolerance = 6;
  return std::abs(qRed(a) - qRed(b)) <= Tolerance && std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

Comparison Compare(const QImage& raster, const QImage& converted) {
  Comparison result;
  for (int y = 2; y < raster.height() - 2; y += 3) {
    for (int x = 2; x < raster.width() - 2; x += 3) {
      if (!Uniform(raster, x, y)) continue;
      ++result.Checked;
      if (!Near(raster.pixel(x, y), converted.pixel(x, y))) ++result.Differ;
    }
  }
  return result;
}

class VectorExportPixels : public testing::Test {
 protected:
  VectorExportPixels() {
    ParseGraph(S, std::string(FindDemo("features")->Text));
    Shown.Resize(S.Picture.Width, S.Picture.Height);
    OrbiskToBM(S, *Shown.MakeCanvas());
  }

  static QString Tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
  }

  QString Exported(const char* name, ExportFormat format) {
    const QString path = Dir.filePath(QString::fromLatin1(name));
    QString error;
    EXPECT_TRUE(ExportPicture(S, Shown, path, {format}, error)) << error.toStdString();
    return path;
  }

  void ExpectSamePicture(const QString& png) {
    const QImage converted = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(converted.size(), Shown.Image().size());
    const Comparison c = Compare(Shown.Image(), converted);
    EXPECT_GT(c.Checked, Shown.Width() * Shown.Height() / 20);
    // A handful for glyph interiors: viewers and Qt hint text differently.
    EXPECT_LE(c.Differ, c.Checked / 5000) << c.Differ << " of " << c.Checked;
  }

  Session S;
  Picture Shown{1, 1};
  QTemporaryDir Dir;
};

TEST_F(VectorExportPixels, SvgDrawsTheRasterPicture) {
  const QString rsvg = Tool("rsvg-convert");
  if (rsvg.isEmpty()) GTEST_SKIP() << "rsvg-convert is not installed";
  const QString svg = Exported("f.svg", ExportFormat::Svg);
  const QString png = Dir.filePath(QStringLiteral("svg.png"));
  const QStringList arguments = {QStringLiteral("-b"), QStringLiteral("white"), svg,
                                 QStringLiteral("-o"), png};
  ASSERT_TRUE(Convert(rsvg, arguments).Ran);
  ExpectSamePicture(png);
}

TEST_F(VectorExportPixels, PdfDrawsTheRasterPictureWithRealText) {
  const QString toPpm = Tool("pdftoppm"), toText = Tool("pdftotext");
  if (toPpm.isEmpty() || toText.isEmpty()) GTEST_SKIP() << "poppler's tools are not installed";
  const QString pdf = Exported("f.pdf", ExportFormat::Pdf);
  const QString stem = Dir.filePath(QStringLiteral("pdf"));
  ASSERT_TRUE(Convert(toPpm, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), pdf, stem})
                  .Ran);
  ExpectSamePicture(stem + QStringLiteral(".png"));
  const Converted text = Convert(toText, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(text.Ran);
  for (const char* caption : {"seg2a", "seg2e", "bar3"}) {
    EXPECT_TRUE(text.Out.contains(caption)) << caption << " in " << text.Out.toStdString();
  }
}

// Texts are glyph numbers in embedded fonts; the ToUnicode map gives the
// characters back, whatever they are.
TEST(PdfCanvasText, CharactersCanBeFoundAgain) {
  const QString toText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (toText.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  const char* texts[] = {"Gr\xC3\xBC\xC3\x9F" "e", "\xCE\xB1\xCE\xB2\xCE\xB3 delta",
                         "a (b) \\ c", "x<y>&z", "bold"};
  PdfCanvas canvas(400, 300);
  for (int k = 0; k < 5; ++k) {
    canvas.RotatedText(10, 10 + 50 * k, texts[k], 0, 20, 0x000000, {k == 4, k == 3, k == 2});
  }
  canvas.RotatedText(300, 280, "up", 90, 20, 0x0000FF, {});
  canvas.RotatedText(200, 10, "\xE4\xB8\x80\xE4\xB8\x81", 0, 20, 0, {});  // U+4E00, U+4E01
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.pdf"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_TRUE(canvas.Finish(file));
  file.close();
  const Converted text = Convert(toText, {QStringLiteral("-raw"), path, QStringLiteral("-")});
  ASSERT_TRUE(text.Ran);
  const QString found = QString::fromUtf8(text.Out);
  for (const char* t : texts) EXPECT_TRUE(found.contains(QString::fromUtf8(t))) << t;
  EXPECT_TRUE(found.contains(QStringLiteral("up")));
  // Characters no face has are drawn as the missing-glyph box, which stands
  // for no text (it once took the first such character's).
  EXPECT_FALSE(found.contains(QChar(0x4E00)));
  QBuffer closed;  // never opened: the write fails
  EXPECT_FALSE(canvas.Finish(closed));
}

}  // namespace
}  // namespace orbisk
