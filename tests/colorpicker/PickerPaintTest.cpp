/*
 * Each painter builds a PixelGrid for one part of the picker: a 192-pixel hue row, a 138-square
 * box of saturation across by brightness down, a 22 by 138 checkered alpha bar, a swatch of old
 * over current colour, a 4 by 4 grid of variations and a two-column palette. The tests probe
 * corners, edges and cell borders, where off-by-one slips would show. VariationAt and
 * PaletteColourAt must agree with where PaintVar and PaintPalette put the cells, since the widget
 * maps clicks back through them.
 */
#include <gtest/gtest.h>

#include "colorpicker/ColorUtils.h"
#include "colorpicker/PickerPaint.h"

namespace orbisk {
namespace {

const Colour White = MakeColour(255, 255, 255);
const Colour Red = MakeColour(255, 0, 0);

TEST(PickerPaint, HueRowRunsRoundTheCircle) {
  // The hue at column x is MulDiv(360, x, 192): x=16 gives 30, an orange with green at 128, and
  // x=191 gives 358.1, so 358, and the row never returns to pure red at its end.
  PixelGrid row = PaintHueRow();
  ASSERT_EQ(row.Width, 192);
  const struct {
    int X;
    Colour Expected;
  } cases[] = {{0, Red}, {64, MakeColour(0, 255, 0)}, {128, MakeColour(0, 0, 255)},
               {16, MakeColour(255, 128, 0)}, {191, HSBColour(358, 255, 255)}};
  for (const auto& c : cases) EXPECT_EQ(row.At(c.X, 0), c.Expected) << c.X;
}

TEST(PickerPaint, BoxCornersAndEdges) {
  PixelGrid box;
  // Saturation grows left to right and brightness falls top to bottom over 0..137: at y=68
  // brightness is 255 - MulDiv(255, 68, 137) = 255 - 127 = 128, and at x=68 the saturation 127
  // leaves the lower channels at 128.
  PaintColorHue(box, 0, MakeLUT138());
  const struct {
    int X, Y;
    Colour Expected;
  } cases[] = {
      {0, 0, White},                      // no saturation, full brightness
      {137, 0, MakeColour(255, 0, 0)},    // the pure hue
      {0, 137, 0},                        // black along the bottom
      {137, 137, 0},
      {0, 68, MakeColour(128, 128, 128)},  // grey down the left edge
      {137, 68, MakeColour(128, 0, 0)},    // the hue darkened down the right edge
      {68, 0, MakeColour(255, 128, 128)},
  };
  for (const auto& c : cases) EXPECT_EQ(box.At(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
}

// Checker cells alternate dark and light in widths 3, 4, 4, ... across and bands of four rows
// down, and the colour's share grows down the bar until it is opaque on row 137.
TEST(PickerPaint, AlphaBarChecksFromTransparentToOpaque) {
  PixelGrid bar = PaintAlphaBar(MakeColour(200, 100, 0));
  ASSERT_EQ(bar.Width, 22);
  ASSERT_EQ(bar.Height, 138);
  // Row 0 starts dark; the first cell is three pixels wide, the next four.
  EXPECT_EQ(bar.At(0, 0), 0u);
  EXPECT_EQ(bar.At(2, 0), 0u);
  EXPECT_EQ(bar.At(3, 0), MakeColour(254, 254, 254));
  EXPECT_EQ(bar.At(6, 0), MakeColour(254, 254, 254));
  EXPECT_EQ(bar.At(7, 0), 0u);
  // Rows 4 to 7 start light; row 4 sees through 248 of 255.
  EXPECT_EQ(bar.At(0, 4), MakeColour(253, 250, 247));
  // The bottom row is the plain colour in both cells.
  EXPECT_EQ(bar.At(0, 137), MakeColour(200, 100, 0));
  EXPECT_EQ(bar.At(3, 137), MakeColour(200, 100, 0));
}

TEST(PickerPaint, SwatchShowsOldAboveAndCurrentBelow) {
  // The upper 20 rows show the old colour with alpha 255; from row 20 the current red with alpha 0
  // lets the checker show, leaving only a trace of red in the light cell.
  PixelGrid swatch = PaintSwatch(MakeColour(10, 20, 30), 255, Red, 0);
  EXPECT_EQ(swatch.At(0, 0), MakeColour(10, 20, 30));
  EXPECT_EQ(swatch.At(5, 19), MakeColour(10, 20, 30));
  EXPECT_EQ(swatch.At(0, 20), MakeColour(255, 254, 254));  // transparent: light cell
  EXPECT_EQ(swatch.At(3, 20), 0u);                         // dark cell
}

TEST(PickerPaint, VariationsOfPureRed) {
  // The table holds 16 colours for hue 0, running from white at index 0 through the pure hue at 7
  // and 8 to black at 15.
  VariationTable table = MakeVariations(0);
  EXPECT_EQ(table[0], White);
  EXPECT_EQ(table[7], Red);
  EXPECT_EQ(table[8], Red);
  EXPECT_EQ(table[15], 0u);
  EXPECT_EQ(table[2], MakeColour(255, 183, 183));

  // The grid is filled with 9,9,9 first so the test can see which pixels PaintVar leaves
  // untouched.
  PixelGrid box(138, 138, MakeColour(9, 9, 9));
  PaintVar(box, table);
  const struct {
    int X, Y;
    Colour Expected;
  } cases[] = {
      {0, 0, 0},        {137, 70, 0},                  // outline
      {1, 1, White},    {32, 32, White},               // cell 0
      {33, 1, MakeColour(9, 9, 9)},                    // between cells: kept
      {34, 10, MakeColour(9, 9, 9)},
      {70, 10, MakeColour(255, 183, 183)},             // cell 2
      {110, 120, 0},                                   // cell 15
      {110, 40, Red}, {1, 69, Red},                    // cells 7 and 8
  };
  for (const auto& c : cases) EXPECT_EQ(box.At(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
}

TEST(PickerPaint, VariationCellUnderPoint) {
  const struct {
    int X, Y, Cell;
  } cases[] = {{0, 0, 0}, {33, 33, 0}, {34, 0, 1}, {70, 10, 2}, {0, 34, 4},
               {102, 102, 15}, {101, 101, 10}, {137, 137, 15}, {137, 0, 3}, {0, 137, 12}};
  for (const auto& c : cases) EXPECT_EQ(VariationAt(c.X, c.Y), c.Cell) << c.X << "," << c.Y;
}

TEST(PickerPaint, FlashJumpsAndFadesBack) {
  // Light cells flash toward black, dark cells toward white.
  EXPECT_EQ(FlashColour(White, 0, 3), MakeColour(64, 64, 64));
  EXPECT_EQ(FlashColour(White, 0, 0), White);
  EXPECT_EQ(FlashColour(0, 15, 3), MakeColour(190, 190, 190));
  EXPECT_EQ(FlashColour(0, 15, 0), 0u);
}

TEST(PickerPaint, PaletteColoursInTwoColumns) {
  PixelGrid palette = PaintPalette();
  const struct {
    int X, Y;
    Colour Expected;
  } cases[] = {{0, 0, 0},
               {11, 0, White},
               {5, 9, MakeColour(128, 128, 128)},
               {21, 17, MakeColour(192, 192, 192)},
               {0, 18, MakeColour(128, 0, 0)},
               {21, 71, MakeColour(0, 255, 255)}};
  for (const auto& c : cases) {
    EXPECT_EQ(palette.At(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
    EXPECT_EQ(PaletteColourAt(c.X, c.Y), c.Expected) << c.X << "," << c.Y;
  }
}

}  // namespace
}  // namespace orbisk
