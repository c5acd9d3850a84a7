/*
 * Each test draws on a fresh CanvasPicture through its QtCanvas and then inspects the result:
 * Painted() for the pixels that changed, At() for single pixels, Colours() for the set of colours
 * present, or Finish() for the QImage itself. The pen and brush state set before a call decides
 * what that call draws. The tests cover colour byte order, FillRect, lines, polygons, and
 * rectangles and ellipses given as boxes. Together they fix which edge pixels each primitive
 * includes or leaves out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "CanvasTestSupport.h"

namespace orbisk::test {
namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

TEST(QtCanvasColour, BytesAreRedGreenBlueFromTheLowEnd) {
  struct Case {
    Colour Given;
    int Red, Green, Blue;
  };
  // 0x563412 decodes to red 0x12, green 0x34 and blue 0x56. The last case has top byte 1, so alpha
  // is 254: red 0x80·254/255 + 255·1/255 ≈ 128.5, giving 0x80, and green and blue 0·254/255 +
  // 255/255 = 1.
  const Case cases[] = {
      {0x0000FF, 255, 0, 0},     {0x00FF00, 0, 255, 0},   {0xFF0000, 0, 0, 255},
      {0x563412, 0x12, 0x34, 0x56},
      {0x01000080, 0x80, 1, 1},  // top byte 255 - alpha: alpha 254 over white
  };
  // The brush fills columns 0 and 1, and the pen draws column 3 over rows 0..3. Sampling (1,1) and
  // (3,2) checks that brush and pen decode the colour the same way.
  for (const Case& c : cases) {
    CanvasPicture picture(4, 4);
    picture.Canvas->SetBrushColor(c.Given);
    picture.Canvas->FillRect(0, 0, 2, 4);
    picture.Canvas->SetPenColor(c.Given);
    picture.Canvas->MoveTo(3, 0);
    picture.Canvas->LineTo(3, 4);
    const QImage& image = picture.Finish();
    for (const QPoint p : {QPoint(1, 1), QPoint(3, 2)}) {
      const QRgb rgb = image.pixel(p);
      EXPECT_EQ(qRed(rgb), c.Red) << std::hex << c.Given;
      EXPECT_EQ(qGreen(rgb), c.Green) << std::hex << c.Given;
      EXPECT_EQ(qBlue(rgb), c.Blue) << std::hex << c.Given;
    }
  }
}

// The box 10,12 to 20,15 gives 10 × 3 pixels. The black five-pixel pen must not show, so only
// white and red remain.
TEST(QtCanvasFillRect, FillsLeftTopToRightBottomExclusiveWithTheBrushOnly) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Black);
  picture.Canvas->SetPenWidth(5);
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->FillRect(10, 12, 20, 15);
  EXPECT_EQ(picture.Painted(), Box(10, 12, 19, 14));
  EXPECT_EQ(picture.Colours(), (std::set<Colour>{White, Red}));
}

// Neither an inverted box nor a zero-width box paints anything. SetBrushClear suppresses the fill
// even though red was set just before it.
TEST(QtCanvasFillRect, DrawsNothingForEmptyBoxesOrNoBrush) {
  CanvasPicture picture;
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->FillRect(20, 10, 10, 20);  // inverted
  picture.Canvas->FillRect(10, 10, 10, 20);  // no width
  picture.Canvas->SetBrushColor(ColourNone);
  picture.Canvas->FillRect(0, 0, 60, 60);
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->SetBrushClear();
  picture.Canvas->FillRect(0, 0, 60, 60);
  EXPECT_TRUE(picture.Painted().empty());
}

// The corners are about 2^32 apart, a span no int32 can hold, yet every pixel must come out red.
TEST(QtCanvasFillRect, FarCornersCoverTheWholePicture) {
  CanvasPicture picture;
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->FillRect(Min32, Min32, Max32, Max32);
  EXPECT_EQ(picture.Colours(), (std::set<Colour>{Red}));
}

// The pixels of a one-pixel line from (x1, y1) that leaves out (x2, y2): one
// per step along the main axis, each less than a pixel off the true line
// (Qt rounds slanted lines its own way, not quite like Bresenham).
bool IsLineWithoutLastPixel(const PixelSet& painted, int x1, int y1, int x2, int y2) {
  // Ties such as 45° diagonals count as running along x. steps is the length along the main axis,
  // which equals the expected pixel count once the end pixel is dropped.
  const bool alongX = std::abs(x2 - x1) >= std::abs(y2 - y1);
  const int steps = alongX ? std::abs(x2 - x1) : std::abs(y2 - y1);
  // The size check rejects any extra pixel. A zero-length line has zero steps, so it passes only
  // when nothing is painted.
  if (painted.size() != static_cast<std::size_t>(steps)) return false;
  for (int i = 0; i < steps; ++i) {
    // For 10,10 to 16,12 there are 6 steps. At i = 3 the true point is (13, 11), so column 13 must
    // hold row 11. At i = 1 the point is (11, 10.33), so row 10 or 11 may match.
    const double t = static_cast<double>(i) / steps;
    const double x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
    const bool found = std::any_of(painted.begin(), painted.end(), [&](const auto& p) {
      return alongX ? p.first == std::lround(x) && std::abs(p.second - y) < 1
                    : p.second == std::lround(y) && std::abs(p.first - x) < 1;
    });
    if (!found) return false;
  }
  return true;
}

// Lines leave out their last pixel, whichever way they run and for the pen
// widths that mean one pixel; a line to its own start draws nothing.
TEST(QtCanvasLine, LeavesOutTheLastPixel) {
  // Each slope appears in both directions: horizontal, vertical, diagonal, shallow and steep. The
  // last entry is a line of length zero.
  const int lines[][4] = {
      {10, 10, 20, 10}, {20, 10, 10, 10}, {10, 10, 10, 20}, {10, 20, 10, 10},
      {10, 10, 15, 15}, {15, 15, 10, 10}, {15, 10, 10, 15}, {10, 15, 15, 10},
      {10, 10, 16, 12}, {16, 12, 10, 10}, {10, 10, 12, 16}, {12, 16, 10, 10},
      {30, 30, 30, 30},
  };
  // Widths 0, 1 and a negative width must all draw the same one-pixel line.
  for (const std::int32_t width : {0, 1, -5}) {
    for (const auto& l : lines) {
      CanvasPicture picture;
      picture.Canvas->SetPenColor(Black);
      picture.Canvas->SetPenWidth(width);
      picture.Canvas->MoveTo(l[0], l[1]);
      picture.Canvas->LineTo(l[2], l[3]);
      EXPECT_TRUE(IsLineWithoutLastPixel(picture.Painted(), l[0], l[1], l[2], l[3]))
          << l[0] << "," << l[1] << " to " << l[2] << "," << l[3] << " width " << width;
    }
  }
}

// The invisible pen still moves the position to (15,5). The second line therefore covers rows
// 5..14 of column 15, and the third covers columns 15 down to 6 of row 15.
TEST(QtCanvasLine, KeepsTheCurrentPositionAlsoWithoutAPen) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(ColourNone);
  picture.Canvas->MoveTo(5, 5);
  picture.Canvas->LineTo(15, 5);
  picture.Canvas->SetPenColor(Black);
  picture.Canvas->LineTo(15, 15);
  picture.Canvas->LineTo(5, 15);
  PixelSet expected = Box(15, 5, 15, 14);
  expected.merge(Box(6, 15, 15, 15));
  EXPECT_EQ(picture.Painted(), expected);
}

// A five-pixel pen covers two rows either side of row 30. A round cap passes the end at 41,30 but
// misses the corner 42,32 that a square cap would fill.
TEST(QtCanvasLine, WidePensAreRoundAndThick) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Black);
  picture.Canvas->SetPenWidth(5);
  picture.Canvas->MoveTo(20, 30);
  picture.Canvas->LineTo(40, 30);
  const PixelSet painted = picture.Painted();
  for (int y = 28; y <= 32; ++y) EXPECT_TRUE(painted.contains({30, y})) << y;
  EXPECT_FALSE(painted.contains({30, 34}));
  EXPECT_TRUE(painted.contains({41, 30}));   // the cap reaches past the end
  EXPECT_FALSE(painted.contains({42, 32}));  // and is round, not square
}

struct PolygonCase {
  Colour Pen;
  Colour Brush;
  PixelSet Black, Red;  // where the pen and the brush show
};

// A square with corners at 10 and 20: the one-pixel pen covers every
// boundary pixel (10..20); a fill without pen leaves out column and row 20.
TEST(QtCanvasPolygon, CoversBoundaryPixelsWithThePenAndFillsWithTheBrush) {
  // The ring of pixels from 10 to 20 on both axes, with its interior 11..19 taken out.
  const PixelSet outline = [] {
    PixelSet s = Box(10, 10, 20, 20);
    for (const auto& p : Box(11, 11, 19, 19)) s.erase(p);
    return s;
  }();
  // With a pen, the outline covers the ring and the brush shows only inside it. Without a pen, the
  // fill covers 10..19 and leaves out column and row 20.
  const PolygonCase cases[] = {
      {Black, Red, outline, Box(11, 11, 19, 19)},
      {ColourNone, Red, {}, Box(10, 10, 19, 19)},
      {Black, ColourNone, outline, {}},
      {ColourNone, ColourNone, {}, {}},
  };
  const std::vector<CanvasPoint> square{{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};
  for (const PolygonCase& c : cases) {
    CanvasPicture picture;
    picture.Canvas->SetPenColor(c.Pen);
    picture.Canvas->SetBrushColor(c.Brush);
    picture.Canvas->Polygon(square);
    PixelSet black, red;
    // Black pixels are counted as pen and every other painted pixel as brush.
    for (const auto& [x, y] : picture.Painted()) {
      (picture.At(x, y) == Black ? black : red).insert({x, y});
    }
    EXPECT_EQ(black, c.Black) << std::hex << c.Pen << " " << c.Brush;
    EXPECT_EQ(red, c.Red) << std::hex << c.Pen << " " << c.Brush;
  }
}

// Clear wins over the red set just before it, so the centre stays white. A new canvas on the same
// image then fills with blue.
TEST(QtCanvasPolygon, ClearBrushOutlinesOnlyUntilTheNextBrushColour) {
  const std::vector<CanvasPoint> square{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Black);
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->SetBrushClear();
  picture.Canvas->Polygon(square);
  EXPECT_EQ(picture.At(15, 15), White);
  picture.Canvas = std::make_unique<QtCanvas>(picture.Image);
  picture.Canvas->SetBrushColor(Blue);
  picture.Canvas->Polygon(square);
  EXPECT_EQ(picture.At(15, 15), Blue);
}

// An outer square and an inner one traced the same way round: the odd-even
// rule leaves the inner one empty (the winding rule would fill it).
TEST(QtCanvasPolygon, FillsByTheOddEvenRule) {
  // The inner square repeats its start vertex, so the outline closes it before going on.
  const std::vector<CanvasPoint> frame{{10, 10}, {40, 10}, {40, 40}, {10, 40}, {10, 10},
                                       {20, 20}, {30, 20}, {30, 30}, {20, 30}, {20, 20}};
  CanvasPicture picture;
  picture.Canvas->SetPenColor(ColourNone);
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->Polygon(frame);
  // (25,25) lies inside both squares and is crossed twice, so it stays unfilled. (15,25) and
  // (35,35) lie in the band between the squares.
  EXPECT_EQ(picture.At(25, 25), White);
  EXPECT_EQ(picture.At(15, 25), Red);
  EXPECT_EQ(picture.At(35, 35), Red);
}

// The box 10,10 to 20,16 spans 10..19 by 10..15 with a pen, and 10..18 by 10..14 without one.
TEST(QtCanvasBox, RightAndBottomAreOutsideWithPenOneLessWithout) {
  struct Case {
    bool Ellipse;
    Colour Pen;
    PixelSet Extent;  // bounding box of the painted pixels, as its corners
  };
  const Case cases[] = {
      {false, Black, {{10, 10}, {19, 15}}},
      {false, ColourNone, {{10, 10}, {18, 14}}},
      {true, Black, {{10, 10}, {19, 15}}},
  };
  for (const Case& c : cases) {
    // The inverted order applies only to Rectangle; the ellipse case draws the same call twice.
    for (const bool inverted : {false, true}) {
      CanvasPicture picture;
      picture.Canvas->SetPenColor(c.Pen);
      picture.Canvas->SetBrushColor(Red);
      if (c.Ellipse) {
        picture.Canvas->Ellipse(10, 10, 20, 16);
      } else if (inverted) {
        picture.Canvas->Rectangle(20, 16, 10, 10);
      } else {
        picture.Canvas->Rectangle(10, 10, 20, 16);
      }
      const PixelSet painted = picture.Painted();
      ASSERT_FALSE(painted.empty());
      // The start values lie outside the picture, so the first painted pixel replaces them.
      int l = 99, t = 99, r = -1, b = -1;
      for (const auto& [x, y] : painted) {
        l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
      }
      // The extent is compared as the set of its top-left and bottom-right corners.
      EXPECT_EQ((PixelSet{{l, t}, {r, b}}), c.Extent) << c.Ellipse << " " << std::hex << c.Pen;
      EXPECT_EQ(picture.At(14, 13), Red);
    }
  }
}

// A box whose corners coincide still paints one pixel, not nothing.
TEST(QtCanvasBox, HalfSizeZeroIsAPoint) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Black);
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->Rectangle(30, 30, 30, 30);
  picture.Canvas->Ellipse(40, 40, 40, 40);
  EXPECT_EQ(picture.Painted(), (PixelSet{{30, 30}, {40, 40}}));
}

}  // namespace
}  // namespace orbisk::test
