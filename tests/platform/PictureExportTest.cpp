// Exports draw the model anew on their own device: SVG and PDF of the
// picture's size, raster pictures with the geometry scaled. A one-band
// script on a 200 x 200 picture is a ring from radius 30 to 84 about the
// centre over angles 0..270.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/QtCanvas.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"

namespace orbisk {
namespace {

// The colour the fixture's script gives both brush and pen. qRgb sets alpha to 0xFF, so every
// comparison masks it off with 0xFFFFFF.
constexpr QRgb Band = qRgb(32, 96, 192);

// Each test gets a session S parsed from a one-band script with one text feature, the picture
// Shown already drawn from it, and its own temporary folder Dir for output files.
class PictureExportTest : public testing::Test {
 protected:
  PictureExportTest() {
    ParseGraph(S, "qx-orbisk\ngraph.width=200\ngraph.height=200\nbrush.color=rgb(32,96,192)\n"
                  "pen.color=rgb(32,96,192)\ngraph.bandnum=1\nband=band:1\nsegment=segment:1\n"
                  "feature=type:text;10,50,hello orbisk");
    // Resize whitens the picture (PictureTest checks this), so the pass draws onto a blank 200 x
    // 200 picture.
    Shown.Resize(200, 200);
    const auto canvas = Shown.MakeCanvas();
    OrbiskToBM(S, *canvas);
  }

  QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

  // Passes the export's error text into the failure message and returns the result, so callers can
  // ASSERT on it and stop.
  bool Export(const char* name, ExportSettings settings) {
    QString error;
    const bool ok = ExportPicture(S, Shown, Path(name), settings, error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }

  // A file that cannot be opened reads as empty, so a missing output fails the comparison instead
  // of stopping the test.
  QByteArray Bytes(const char* name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  Session S;
  Picture Shown{200, 200};
  QTemporaryDir Dir;
};

// Samples the pixel at a polar point about the scale-1 centre (100, 100), with angles clockwise
// from straight up. Example: scale 4, 90 degrees, radius 50 gives x = 400 + 50 * 4 = 600 and y =
// 400. Alpha is masked off.
QRgb At(const QImage& image, int scale, double degrees, double radius) {
  const double a = degrees * std::numbers::pi / 180;
  const double c = 100.0 * scale;
  return image.pixel(static_cast<int>(std::lround(c + std::sin(a) * radius * scale)),
                     static_cast<int>(std::lround(c - std::cos(a) * radius * scale))) &
         0xFFFFFF;
}

TEST_F(PictureExportTest, SvgIsXmlOfThePictureSizeWithRealText) {
  ASSERT_TRUE(Export("p.svg", {ExportFormat::Svg}));
  const QByteArray svg = Bytes("p.svg");
  QXmlStreamReader xml(svg);
  QString viewBox, width, height;
  bool text = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("svg")) {
      viewBox = xml.attributes().value("viewBox").toString();
      width = xml.attributes().value("width").toString();
      height = xml.attributes().value("height").toString();
    }
    if (xml.name() == QLatin1String("text")) text = true;
  }
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // The viewBox is in picture pixels. Width and height are only required to be present and equal,
  // whatever their unit.
  EXPECT_EQ(viewBox, "0 0 200 200");
  EXPECT_FALSE(width.isEmpty());
  EXPECT_EQ(width, height);
  EXPECT_TRUE(text);
  EXPECT_TRUE(svg.contains("hello orbisk"));
  // #2060c0 is rgb(32, 96, 192) written in hex.
  EXPECT_TRUE(svg.contains("#2060c0")) << "band colour";
}

TEST_F(PictureExportTest, PdfIsOnePageOfThePictureSize) {
  ASSERT_TRUE(Export("p.pdf", {ExportFormat::Pdf}));
  const QByteArray pdf = Bytes("p.pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  // Requiring a newline, CR or space after "/Type /Page" keeps "/Type /Pages" out of the count.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
            1);
  const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  const auto match = box.match(QString::fromLatin1(pdf));
  ASSERT_TRUE(match.hasMatch());
  EXPECT_DOUBLE_EQ(match.captured(1).toDouble(), 200);
  EXPECT_DOUBLE_EQ(match.captured(2).toDouble(), 200);
}

// The ring at scale 4 lies where the scale-1 ring lies, at four times the
// radius; aliased it has only the two colours, smooth it blends its edges.
TEST_F(PictureExportTest, ScaledPngHasTheGeometryScaled) {
  // The second export differs only in its third setting; the blend count below expects that one to
  // blend the ring's edges.
  ASSERT_TRUE(Export("x4.png", {ExportFormat::Png, 4}));
  ASSERT_TRUE(Export("x4s.png", {ExportFormat::Png, 4, true}));
  const QImage big(Path("x4.png")), smooth(Path("x4s.png"));
  ASSERT_EQ(big.size(), QSize(800, 800));
  const QImage& one = Shown.Image();
  for (const double a : {20.0, 100.0, 200.0, 300.0}) {
    // Radii 25 and 88 lie outside the ring (30..84) and 32, 50 and 82 inside it, so the background
    // and the band must both line up.
    for (const double r : {25.0, 32.0, 50.0, 82.0, 88.0}) {
      EXPECT_EQ(At(big, 4, a, r), At(one, 1, a, r)) << a << " " << r;
    }
  }
  // At scale 4, radius 31 is four pixels inside the inner edge at 120 and radius 29 four pixels
  // outside it.
  EXPECT_EQ(At(big, 4, 200, 31), Band & 0xFFFFFF);
  EXPECT_EQ(At(big, 4, 200, 29), 0xFFFFFFu);
  int blends = 0, smoothBlends = 0;
  // Steps of 0.125 are half a pixel at scale 4, so the sweep from 78 to 90 crosses the edge at 84
  // with every pixel on the way sampled.
  for (double r = 78; r < 90; r += 0.125) {  // across the outer edge at 45 degrees
    const QRgb p = At(big, 4, 45, r), q = At(smooth, 4, 45, r);
    blends += p != 0xFFFFFF && p != (Band & 0xFFFFFF) ? 1 : 0;
    smoothBlends += q != 0xFFFFFF && q != (Band & 0xFFFFFF) ? 1 : 0;
  }
  EXPECT_EQ(blends, 0);
  EXPECT_GT(smoothBlends, 0);
}

TEST_F(PictureExportTest, ScaleOneIsTheShownPictureSmoothedUnlessRaw) {
  // Raw output must equal the shown pixels exactly. The default at scale 1 changes them, yet
  // leaves the corner, far from the ring, white.
  ASSERT_TRUE(Export("raw.bmp", {ExportFormat::Bmp, 1, false, true}));
  ASSERT_TRUE(Export("box.bmp", {ExportFormat::Bmp}));
  EXPECT_EQ(QImage(Path("raw.bmp")).convertToFormat(QImage::Format_RGB32), Shown.Image());
  EXPECT_NE(QImage(Path("box.bmp")).convertToFormat(QImage::Format_RGB32), Shown.Image());
  EXPECT_EQ(QImage(Path("box.bmp")).pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

// The pass copies segments and draws random numbers; an export must not.
TEST_F(PictureExportTest, LeavesTheSessionAsItWas) {
  Session fresh;
  ParseGraph(fresh, "qx-orbisk\ngraph.width=100\ngraph.height=100\ngraph.bandnum=1\nband=band:1\n"
                    "band.segmentnumber=2\nsegment=segment:1\nsegment.color=red\n"
                    "segment.copysegment=1,1,1,2");
  const Colour before = fresh.Graph.Bands[1].Segments[2].BColor;
  // The copied segment's colour and the random engine are what the pass changes; both are recorded
  // before any export.
  const std::mt19937 random = fresh.Random;
  for (const ExportFormat format : {ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Png}) {
    QString error;
    ASSERT_TRUE(ExportPicture(fresh, Shown, Path("f.out"), {format, 2}, error));
  }
  EXPECT_EQ(fresh.Graph.Bands[1].Segments[2].BColor, before);
  // Comparing mt19937 engines compares their whole state, so a single number drawn during an
  // export fails this.
  EXPECT_TRUE(fresh.Random == random);
}

// Drawing on a session the caller gives up writes what drawing on a copy
// writes, for every output that is drawn anew.
TEST_F(PictureExportTest, ExportOnceWritesWhatACopyWrites) {
  Session model;
  // The simulated y data is drawn at random, so the two files match only if both exports start
  // from the same engine state.
  ParseGraph(model, "qx-orbisk\ngraph.width=100\ngraph.height=100\ngraph.bandnum=1\n"
                    "band=band:1\nband.segmentnumber=2\nsegment=segment:1\nsegment.color=red\n"
                    "segment.copysegment=1,1,1,2\nfeature=type:xyseries\n"
                    "ydata=simulate;random;5;100;20\n//");
  const ExportSettings outputs[] = {{ExportFormat::Svg}, {ExportFormat::Pdf},
                                    {ExportFormat::Png, 2}, {ExportFormat::Png, 1, true}};
  for (const ExportSettings& settings : outputs) {
    // A fresh copy for every output, since ExportPictureOnce may use up the session it is given.
    Session spare = model;
    QString error;
    ASSERT_TRUE(ExportPicture(model, Shown, Path("copy.out"), settings, error));
    ASSERT_TRUE(ExportPictureOnce(spare, Shown, Path("once.out"), settings, error));
    EXPECT_EQ(Bytes("copy.out"), Bytes("once.out")) << static_cast<int>(settings.Format);
    // Two empty files would compare equal, so the output must also hold something.
    EXPECT_FALSE(Bytes("once.out").isEmpty());
  }
}

TEST_F(PictureExportTest, ARenderFaultWritesNothing) {
  // Parsed into the fixture's session, so the earlier drawing in Shown stays.
  ParseGraph(S, "qx-orbisk\ngraph.datarange=5,5\ngraph.bandnum=1\n");
  for (const ExportFormat format : {ExportFormat::Svg, ExportFormat::Pdf, ExportFormat::Png}) {
    QString error;
    EXPECT_FALSE(ExportPicture(S, Shown, Path("fault.out"), {format, 2}, error));
    EXPECT_FALSE(error.isEmpty());
    // No file at all is left behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(Path("fault.out")));
  }
}

// Requests below 1 become 1 and 9 becomes 8. Larger pictures get less: 5000 x 5000 at 8 gets 3,
// 10000 x 10000 at 2 gets 1, and a 10000 x 100 strip at 4 gets 3, so the long side limits the
// scale.
TEST(FitExportScale, KeepsScaledPicturesWithinTheirLimits) {
  struct Case {
    int Width, Height, Requested, Scale;
  };
  const Case cases[] = {
      {1000, 1000, 4, 4},  {1000, 1000, 8, 8},   {1000, 1000, 0, 1},  {1000, 1000, 9, 8},
      {1000, 1000, -3, 1}, {10000, 10000, 2, 1}, {5000, 5000, 8, 3},  {10000, 100, 4, 3},
      {1, 1, 8, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitExportScale(c.Width, c.Height, c.Requested), c.Scale)
        << c.Width << "x" << c.Height << " at " << c.Requested;
  }
}

// Extensions match in any case. A bare "svg" with no dot, like an unknown extension, gives no
// format.
TEST(ExportFormatOf, ByExtension) {
  EXPECT_EQ(ExportFormatOf("a.SVG"), ExportFormat::Svg);
  EXPECT_EQ(ExportFormatOf("a.pdf"), ExportFormat::Pdf);
  EXPECT_EQ(ExportFormatOf("a.Png"), ExportFormat::Png);
  EXPECT_EQ(ExportFormatOf("a.bmp"), ExportFormat::Bmp);
  EXPECT_EQ(ExportFormatOf("a.jpg"), std::nullopt);
  EXPECT_EQ(ExportFormatOf("svg"), std::nullopt);
}

}  // namespace
}  // namespace orbisk
