/*
 * Text on QtCanvas is tested through its font state, TextExtent measurements and RotatedText
 * drawing. Most tests draw on a raster picture and locate the glyphs through ExtentOf(Painted()).
 * They compare positions against Arial's metrics: 2048 units per em, an ascent of 1854 and a cell
 * of 2288. The last test writes a PDF to an in-memory buffer to show that vector devices keep text
 * as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <QBuffer>
#include <QPdfWriter>

#include "CanvasTestSupport.h"

namespace orbisk::test {
namespace {

// Only the face and size are set; every other CanvasFont field keeps its default.
CanvasFont Arial(std::int32_t size) {
  CanvasFont font;
  font.Face = "arial";
  font.Size = size;
  return font;
}

TEST(QtCanvasText, FontStaysAndMeasuresInPointsAt96Dpi) {
  CanvasPicture picture;
  CanvasFont font = Arial(12);
  font.Color = Red;
  font.Bold = true;
  picture.Canvas->SetFont(font);
  EXPECT_EQ(picture.Canvas->Font().Face, "arial");
  EXPECT_EQ(picture.Canvas->Font().Color, Red);
  EXPECT_TRUE(picture.Canvas->Font().Bold);
  // 12 points are 16 pixels of em; the Arial cell is 2288/2048 em.
  const TextSize twelve = picture.Canvas->TextExtent("Hello");
  // At 12 points the em is 16 pixels, so the cell is 16·2288/2048 = 17.875, within 1 of 18.
  EXPECT_NEAR(twelve.Height, 18, 1);
  picture.Canvas->SetFont(Arial(24));
  const TextSize big = picture.Canvas->TextExtent("Hello");
  // At 24 points the cell is 32·2288/2048 = 35.75.
  EXPECT_NEAR(big.Height, 36, 1);
  EXPECT_GT(big.Width, twelve.Width * 3 / 2);
  EXPECT_EQ(picture.Canvas->TextExtent("").Width, 0);
  picture.Canvas->SetFont(Arial(0));
  // Size 0 still measures a nonzero height.
  EXPECT_GT(picture.Canvas->TextExtent("Hello").Height, 0);  // the default size
}

// The cell height is ascent + descent: the baseline of "H" lies at the
// ascent, 1854/2288 of the cell for Arial.
TEST(QtCanvasText, CellHeightIsPixelsAndTextIsOneColour) {
  CanvasPicture picture(200, 100);
  picture.Canvas->SetFont(Arial(10));
  // The 40-pixel cell puts the baseline at 30 + 40·1854/2288 = 30 + 32 = 62 in integer arithmetic.
  picture.Canvas->RotatedText(20, 30, "HHH", 0, 40, Blue, {});
  // Only white and blue may appear, so the glyph edges are not blended.
  EXPECT_EQ(picture.Colours(), (std::set<Colour>{White, Blue}));
  const Extent e = ExtentOf(picture.Painted());
  EXPECT_GE(e.Left, 20);
  EXPECT_GE(e.Top, 30);
  EXPECT_NEAR(e.Bottom + 1, 30 + 40 * 1854 / 2288, 1);
  // The em is 40·2048/2288 ≈ 35.8 pixels, so a cap height of 0.716 em is about 25.6 pixels.
  EXPECT_NEAR(e.Bottom + 1 - e.Top, 0.716 * 40 * 2048 / 2288, 1.5);  // cap height
}

// Rotation is counter-clockwise about the top-left corner of the box.
TEST(QtCanvasText, RotatesCounterClockwiseAboutTheTopLeftCorner) {
  struct Case {
    double Degrees;
    bool Left, Above;  // on which side of the corner the text lies
  };
  // At 90° the text runs upward, right of and above the anchor. At 270°, the same as -90°, it runs
  // downward and its cell lies to the left. 450° behaves as 90°.
  const Case cases[] = {{0, false, false}, {90, false, true}, {180, true, true},
                        {270, true, false}, {-90, true, false}, {450, false, true}};
  for (const Case& c : cases) {
    CanvasPicture picture(200, 200);
    picture.Canvas->SetFont(Arial(10));
    picture.Canvas->RotatedText(100, 100, "HHHH", c.Degrees, 20, Black, {});
    const PixelSet painted = picture.Painted();
    ASSERT_FALSE(painted.empty()) << c.Degrees;
    const Extent e = ExtentOf(painted);
    EXPECT_EQ(c.Left, e.Right < 100) << c.Degrees;
    EXPECT_EQ(c.Left, e.Left < 100) << c.Degrees;
    EXPECT_EQ(c.Above, e.Bottom < 100) << c.Degrees;
    EXPECT_EQ(c.Above, e.Top < 100) << c.Degrees;
    // The four-letter run is more than twice as long as it is tall, which shows the direction it
    // runs.
    const int along = std::max(e.Right - e.Left, e.Bottom - e.Top);
    const int across = std::min(e.Right - e.Left, e.Bottom - e.Top);
    EXPECT_GT(along, 2 * across) << c.Degrees;
  }
}

// Underline and strike-out add a line across the whole text: a row that is
// painted over most of the text's width, below the baseline or through the
// middle.
TEST(QtCanvasText, UnderlineAndStrikeOutDrawLines) {
  // A row counts when more than 90% of the text's width is painted in it. Plain letters never give
  // such a row, as the first check shows.
  auto longRows = [](const TextStyle& style) {
    CanvasPicture picture(300, 100);
    picture.Canvas->SetFont(Arial(10));
    picture.Canvas->RotatedText(10, 10, "wow wow", 0, 40, Black, style);
    const PixelSet painted = picture.Painted();
    const Extent e = ExtentOf(painted);
    std::set<int> rows;
    for (int y = e.Top; y <= e.Bottom; ++y) {
      int run = 0;
      for (int x = e.Left; x <= e.Right; ++x) run += painted.contains({x, y}) ? 1 : 0;
      if (run > (e.Right - e.Left) * 9 / 10) rows.insert(y);
    }
    return rows;
  };
  // The baseline is 10 + 40·1854/2288 = 42.
  const int baseline = 10 + 40 * 1854 / 2288;
  EXPECT_TRUE(longRows({}).empty());
  const std::set<int> underline = longRows({.Underline = true});
  ASSERT_FALSE(underline.empty());
  EXPECT_GE(*underline.begin(), baseline);
  const std::set<int> strike = longRows({.StrikeOut = true});
  ASSERT_FALSE(strike.empty());
  // The strike-out line must lie more than 3 rows above the baseline and more than 10 rows below
  // the anchor.
  EXPECT_LT(*strike.rbegin(), baseline - 3);
  EXPECT_GT(*strike.begin(), 10 + 10);
}

TEST(QtCanvasText, BoldIsHeavier) {
  auto count = [](bool bold) {
    CanvasPicture picture(300, 100);
    picture.Canvas->SetFont(Arial(10));
    picture.Canvas->RotatedText(10, 10, "Heavy", 0, 40, Black, {.Bold = bold});
    return picture.Painted().size();
  };
  // Bold must paint at least 10% more pixels than regular.
  EXPECT_GT(count(true), count(false) * 11 / 10);
}

// Empty text, a ColourNone colour and an anchor at the int32 minimum each paint nothing.
TEST(QtCanvasText, DrawsNothingForEmptyTextNoColourOrFarAnchors) {
  CanvasPicture picture;
  picture.Canvas->SetFont(Arial(10));
  picture.Canvas->RotatedText(10, 10, "", 0, 20, Black, {});
  picture.Canvas->RotatedText(10, 10, "x", 0, 20, ColourNone, {});
  picture.Canvas->RotatedText(std::numeric_limits<std::int32_t>::min(), 10, "x", 0, 20, Black,
                              {});
  EXPECT_TRUE(picture.Painted().empty());
}

TEST(QtCanvasText, AbsurdSizesAreLimited) {
  CanvasPicture picture;
  // A font size of int32 max still measures over 10000 pixels tall.
  picture.Canvas->SetFont(Arial(std::numeric_limits<std::int32_t>::max()));
  EXPECT_GT(picture.Canvas->TextExtent("x").Height, 10000);
  picture.Canvas->RotatedText(10, 10, "x", 0, std::numeric_limits<std::int32_t>::max(), Black,
                              {});
  const PixelSet painted = picture.Painted();
  // A huge cell may paint nothing, but anything painted must stay right of and below the anchor.
  EXPECT_TRUE(painted.empty() || (ExtentOf(painted).Top >= 10 && ExtentOf(painted).Left >= 10));
}

// On a vector device text stays text (the file carries a font); on the
// picture it is filled outlines.
TEST(QtCanvasText, VectorDevicesGetRealText) {
  auto pdf = [](bool withText) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      // The inner scope ends the canvas and the writer before the buffer's bytes are read.
      QPdfWriter writer(&buffer);
      writer.setResolution(72);
      QtCanvas canvas(writer);
      EXPECT_FALSE(canvas.IsRaster());
      canvas.SetPenColor(Black);
      canvas.MoveTo(10, 10);
      canvas.LineTo(100, 100);
      if (withText) canvas.RotatedText(50, 50, "Orbisk", 30, 20, Blue, {.Underline = true});
    }
    return buffer.data();
  };
  // /FontFile marks a font embedded in the PDF. It appears only when text is drawn, not for the
  // line alone.
  EXPECT_TRUE(pdf(true).contains("/FontFile"));
  EXPECT_FALSE(pdf(false).contains("/FontFile"));
  CanvasPicture picture;
  EXPECT_TRUE(picture.Canvas->IsRaster());
}

}  // namespace
}  // namespace orbisk::test
