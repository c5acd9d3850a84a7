// Text placement read back from real pixels: PlotText on the Qt canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CanvasTestSupport.h"
#include "render/PlotText.h"

namespace orbisk::test {
namespace {

// Draws one text with PlotText about the centre (200, 200) of a 400 x 400
// picture and returns the painted pixels.
PixelSet Draw(float angle, float radius, const std::string& list, std::int32_t mode = 1) {
  CanvasPicture picture(400, 400);
  PlotText(*picture.Canvas, mode, 200, 200, angle, radius, list);
  return picture.Painted();
}

const std::string Font = "F:arial;S:20;C:black;";

TEST(PlotTextPixels, RadialAt90StartsAtTheAnchorAndReadsOutward) {
  const Extent e = ExtentOf(Draw(90, 50, Font + "O:R;|HHHH"));
  ASSERT_GT(e.Width(), 0);
  EXPECT_NEAR(e.Left, 250, 3);        // the anchor is (250, 200)
  EXPECT_GT(e.Width(), 2 * e.Height());  // horizontal
  EXPECT_NEAR((e.Top + e.Bottom) / 2.0, 200, 5);
}

TEST(PlotTextPixels, RadialAt270EndsNearTheAnchor) {
  const Extent e = ExtentOf(Draw(270, 50, Font + "O:R;|HHHH"));  // anchor (150, 200)
  ASSERT_GT(e.Width(), 0);
  EXPECT_GT(e.Width(), 2 * e.Height());
  EXPECT_LT(e.Right, 150);
  EXPECT_GT(e.Right, 150 - e.Width() / 3);
  EXPECT_NEAR((e.Top + e.Bottom) / 2.0, 200, 5);
}

TEST(PlotTextPixels, RadialAt0ReadsUpward) {
  const Extent e = ExtentOf(Draw(0, 50, Font + "O:R;|HHHH"));  // anchor (200, 150)
  ASSERT_GT(e.Width(), 0);
  EXPECT_GT(e.Height(), 2 * e.Width());  // vertical
  EXPECT_NEAR(e.Bottom, 150, 3);
  EXPECT_NEAR((e.Left + e.Right) / 2.0, 200, 5);
}

TEST(PlotTextPixels, TangentialAt0IsCentredAboveTheAnchor) {
  const Extent e = ExtentOf(Draw(0, 50, Font + "O:T;|HHHH"));  // anchor (200, 150)
  ASSERT_GT(e.Width(), 0);
  EXPECT_GT(e.Width(), 2 * e.Height());
  EXPECT_LT(e.Bottom, 150);
  // Centred by 0.4 of the measured width, which is 0.6 of the drawn one
  // (the cell is the size in pixels, the measure in points): a tenth of the
  // width to the left.
  EXPECT_NEAR((e.Left + e.Right) / 2.0, 200 - e.Width() / 10.0, e.Width() / 20.0);
}

TEST(PlotTextPixels, TangentialAt180HangsBelowTheAnchorUpright) {
  const PixelSet upper = Draw(0, 50, Font + "O:T;|HHHT");
  const PixelSet lower = Draw(180, 50, Font + "O:T;|HHHT");  // anchor (200, 250)
  const Extent e = ExtentOf(lower);
  ASSERT_GT(e.Width(), 0);
  EXPECT_GE(e.Top, 250);
  // Upright: the same pixels as the upper text, moved down.
  const Extent u = ExtentOf(upper);
  PixelSet moved;
  for (const auto& [x, y] : upper) moved.insert({x - u.Left + e.Left, y - u.Top + e.Top});
  EXPECT_EQ(moved, lower);
}

TEST(PlotTextPixels, CellHeightFollowsTheSize) {
  const Extent small = ExtentOf(Draw(90, 0, "F:arial;S:20;|H"));
  const Extent large = ExtentOf(Draw(90, 0, "F:arial;S:60;|H"));
  // The cap height of Arial is 0.716 em, and the cell 2288/2048 em.
  EXPECT_NEAR(small.Height(), 20 * 0.716 * 2048 / 2288, 1.5);
  EXPECT_NEAR(large.Height(), 60 * 0.716 * 2048 / 2288, 1.5);
}

// Underline and strike-out from the short form: a row painted across most
// of the text, below the letters or through them.
TEST(PlotTextPixels, UnderlineAndStrikeOutDrawTheirLines) {
  auto longRows = [](const std::string& flags) {
    const PixelSet painted = Draw(90, 0, Font + flags + "|wow wow");
    const Extent e = ExtentOf(painted);
    std::set<int> rows;
    for (int y = e.Top; y <= e.Bottom; ++y) {
      int run = 0;
      for (int x = e.Left; x <= e.Right; ++x) run += painted.contains({x, y}) ? 1 : 0;
      if (run > e.Width() * 9 / 10) rows.insert(y);
    }
    return std::pair(rows, ExtentOf(Draw(90, 0, Font + "|wow wow")));
  };
  EXPECT_TRUE(longRows("U:F;SO:F;").first.empty());
  const auto [under, plain] = longRows("U:T;");
  ASSERT_FALSE(under.empty());
  EXPECT_GT(*under.begin(), plain.Bottom);
  const auto [strike, plain2] = longRows("SO:T;");
  ASSERT_FALSE(strike.empty());
  EXPECT_GT(*strike.begin(), plain2.Top);
  EXPECT_LT(*strike.rbegin(), plain2.Bottom);
}

// Faces asked for by their common names measure like them (the Liberation
// faces are metric-compatible): at 30 points, 40 pixels of em.
TEST(PlotTextPixels, CommonFaceNamesMeasureLikeThoseFaces) {
  struct Case {
    const char* Face;
    const char* Text;
    double Width;  // advance widths in em: Courier 0.6, Arial "a" 0.556, Times "a" 0.444
  };
  const Case cases[] = {{"courier new", "iiii", 4 * 0.6 * 40},
                        {"courier new", "WWWW", 4 * 0.6 * 40},
                        {"arial", "aaaa", 4 * 0.556 * 40},
                        {"times new roman", "aaaa", 4 * 0.444 * 40}};
  for (const Case& c : cases) {
    CanvasPicture picture;
    picture.Canvas->SetFont({.Face = c.Face, .Size = 30});
    EXPECT_NEAR(picture.Canvas->TextExtent(c.Text).Width, c.Width, 3) << c.Face << " " << c.Text;
  }
}

TEST(PlotTextPixels, EmptyTextDrawsNothing) {
  EXPECT_TRUE(Draw(90, 50, Font + "|").empty());
  EXPECT_TRUE(Draw(90, 50, "").empty());
}

// Control characters, broken UTF-8 and overlong text draw without harm.
TEST(PlotTextPixels, HostileTextsDraw) {
  const std::string texts[] = {
      "a\x01\x02\t\n\rb", "\xFF\xFE\xC3(\xE2\x82", std::string("nul\0inside", 10),
      std::string(1000000, 'W'), "S:2147483647;|big", "S:-2147483648;|small",
  };
  for (const std::string& text : texts) {
    CanvasPicture picture(400, 400);
    PlotText(*picture.Canvas, 3, 200, 200, 30, 50, "C:black;|" + text);
    EXPECT_LE(picture.Painted().size(), 400u * 400u);
  }
}

}  // namespace
}  // namespace orbisk::test
