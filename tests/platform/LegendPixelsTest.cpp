// Legends on the real raster picture (swatches in their corner, a colour
// bar from its first to its last colour) and their texts in the SVG and PDF
// exports.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/CanvasTestSupport.h"
#include "script/ParseGraph.h"
#include "shell/Picture.h"
#include "shell/PictureExport.h"
#include "support/RunTool.h"

namespace orbisk {
namespace {

using test::Extent;
using test::PixelSet;

// Picture.At returns colours as MakeColour builds them, so pixels are compared to these directly;
// red and blue are the two entries' colours.
constexpr Colour Red = MakeColour(255, 0, 0), Blue = MakeColour(0, 0, 255);
// The colour bar's two ends, written in the script as rgb(0,128,0) and rgb(255,0,255).
constexpr Colour BarLow = MakeColour(0, 128, 0), BarHigh = MakeColour(255, 0, 255);

// One band holding a single segment with data ranges 0 to 100 on both axes, and a DejaVu Sans size
// 20 font.
constexpr const char* Rings =
    "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\nsegment=segment:1\n"
    "segment.angledatarange=0,100\nsegment.radiusdatarange=0,100\n"
    "font=face:DejaVu Sans;size:20\n";

// Appends a legend with two entries and a colour bar from 0 to 1, placed by a corner name or an
// x,y point.
std::string Legend(const std::string& place) {
  return std::string(Rings) +
         "feature=type:legend\nentry=red,Gain\nentry=rgb(0,0,255),Loss\n"
         "colorbar=rgb(0,128,0),rgb(255,0,255);0;1\nplace=" + place + "\n//\n";
}

// A script rendered onto a raw 1000 x 1000 picture.
struct Rendered {
  // Painting is ended before any pixel is read; a failed parse is reported, but the render still
  // runs.
  explicit Rendered(const std::string& script) {
    EXPECT_TRUE(ParseGraph(S, script));
    OrbiskToBM(S, *Picture.Canvas);
    Picture.Finish();
  }

  // Collects every pixel of exactly this colour; each At calls Finish again, which only resets a
  // canvas that is already gone.
  PixelSet Where(Colour colour) {
    PixelSet found;
    for (int y = 0; y < Picture.Image.height(); ++y)
      for (int x = 0; x < Picture.Image.width(); ++x)
        if (Picture.At(x, y) == colour) found.insert({x, y});
    return found;
  }

  Session S;
  test::CanvasPicture Picture{1000, 1000};
};

TEST(LegendPixels, SwatchesShowTheEntryColoursInThePlacedCorner) {
  const struct {
    const char* Place;
    int CornerX, CornerY;
  } cases[] = {{"topleft", 0, 0}, {"topright", 1000, 0}, {"bottomleft", 0, 1000},
               {"bottomright", 1000, 1000}, {"300,420", 300, 420}};
  for (const auto& c : cases) {
    Rendered r(Legend(c.Place));
    // Each swatch is found as the box around all pixels of exactly its colour.
    const Extent red = test::ExtentOf(r.Where(Red)), blue = test::ExtentOf(r.Where(Blue));
    // Squares inside a one-pixel frame, the second below the first.
    EXPECT_EQ(std::tuple(red.Width(), red.Height()), std::tuple(18, 18)) << c.Place;
    // The blue swatch has the same size as the red one and the same left edge.
    EXPECT_EQ(std::tuple(blue.Width(), blue.Height(), blue.Left), std::tuple(18, 18, red.Left))
        << c.Place;
    EXPECT_GT(blue.Top, red.Bottom) << c.Place;
    if (c.CornerX == 300) {  // on the rings: pushed up and to the left, off them
      EXPECT_LT(red.Left, 300) << c.Place;
      EXPECT_LT(red.Top, 420) << c.Place;
      continue;
    }
    // Corners are checked loosely: the red swatch within 250 pixels across and the blue one within
    // 200 pixels up or down of the named corner.
    EXPECT_LT(std::abs(red.Left - c.CornerX), 250) << c.Place;
    EXPECT_LT(std::abs(blue.Bottom - c.CornerY), 200) << c.Place;
  }
}

TEST(LegendPixels, ColourBarRunsFromItsFirstToItsLastColour) {
  Rendered r(Legend("topleft"));
  const Extent low = test::ExtentOf(r.Where(BarLow)), high = test::ExtentOf(r.Where(BarHigh));
  // All of the last colour's pixels lie to the right of the first colour's, in the same rows, so
  // the bar runs left to right.
  ASSERT_GT(high.Left, low.Right);
  EXPECT_EQ(std::tuple(low.Top, low.Bottom), std::tuple(high.Top, high.Bottom));
  // The bar is at least 150 pixels long.
  EXPECT_GE(high.Left - low.Left, 150);
  // Along the bar the red channel climbs from the first colour's to the last's.
  const int y = (low.Top + low.Bottom) / 2;
  // The low byte of a colour is its red channel, 0 for rgb(0,128,0) and 255 for rgb(255,0,255);
  // starting at -1 lets the first pixel pass.
  int previous = -1;
  for (int x = low.Left; x <= high.Right; ++x) {
    const int red = static_cast<int>(r.Picture.At(x, y) & 0xFF);
    EXPECT_GE(red, previous) << x;
    previous = red;
  }
  // The scan stops at the last colour's right edge, which must be fully red.
  EXPECT_EQ(previous, 255);
}

// A legend that has no entries of its own shows the series' ones.
TEST(LegendPixels, SeriesEntriesAreDrawnInAnEmptyLegend) {
  // The bar series has a blue brush and the legend text Depth; the legend itself has only a title.
  Rendered r(std::string(Rings) +
         "brush.color=rgb(0,0,255)\nfeature=type:barseries\nydata=0.5\nlegend=Depth\n//\n"
         "feature=type:legend\ntitle=Tracks\nplace=topleft\n//\n");
  const PixelSet blue = r.Where(Blue);
  // The top-left 200 x 200 corner.
  const auto inCorner = [](const auto& p) { return p.first < 200 && p.second < 200; };
  // Exactly one 18 x 18 swatch, 324 blue pixels, lies there and nothing else blue; the series' own
  // blue bars fall outside the corner.
  EXPECT_EQ(std::count_if(blue.begin(), blue.end(), inCorner), 18 * 18);
}

TEST(LegendExport, TextsAreSearchableInSvgAndPdf) {
  Session session;
  ASSERT_TRUE(ParseGraph(session, std::string(Rings) +
                                      "feature=type:legend\ntitle=Copy Number\n"
                                      "entry=red,Gain (CN>2)\ncolorbar=blue,red;-2;2;Methylation\n//\n"));
  // A shown picture is drawn first, since ExportPicture takes one along with the session.
  Picture shown(session.Picture.Width, session.Picture.Height);
  OrbiskToBM(session, *shown.MakeCanvas());
  QTemporaryDir dir;
  QString error;
  const QString svg = dir.filePath(QStringLiteral("l.svg"));
  ASSERT_TRUE(ExportPicture(session, shown, svg, {ExportFormat::Svg}, error)) << error.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // The SVG is searched as it is written, so the > in the entry appears escaped as &gt;; -2 is the
  // colour bar's low end.
  for (const char* t : {">Copy Number</text>", ">Gain (CN&gt;2)</text>", ">Methylation</text>",
                        ">-2</text>"})
    EXPECT_TRUE(text.contains(t)) << t;

  // The PDF half runs only where pdftotext is found; the SVG checks above have already run by
  // then.
  const QString toText = test::FindTool("pdftotext");
  if (toText.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  const QString pdf = dir.filePath(QStringLiteral("l.pdf"));
  ASSERT_TRUE(ExportPicture(session, shown, pdf, {ExportFormat::Pdf}, error)) << error.toStdString();
  // -raw keeps the text in content stream order, and - sends it to standard output, which comes
  // back as run.Out.
  const test::ToolRun run = test::RunTool(toText, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(run.Ran);
  // The extracted text is plain, so the > appears unescaped here.
  for (const char* t : {"Copy Number", "Gain (CN>2)", "Methylation"})
    EXPECT_TRUE(run.Out.contains(t)) << t << " in " << run.Out.toStdString();
}

}  // namespace
}  // namespace orbisk
