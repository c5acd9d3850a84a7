/*
 * Paints the colour picker's pieces into PixelGrids and maps clicks back to colours. The pieces
 * are the hue bar, the saturation and brightness box for one hue, the checkered alpha bar and
 * swatch, the variation cells and the 16-colour palette. HueAt, VariationAt and PaletteColourAt
 * invert the layouts that PaintHueRow, VariationCell and PaintPalette draw. PaintColorHue needs
 * the table from MakeLUT138.
 */
#include "colorpicker/PickerPaint.h"

#include <algorithm>

#include "colorpicker/ColorUtils.h"

namespace orbisk {

namespace {

constexpr int Channel(Colour c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFF); }

// Arithmetic shift: the floor of v / 256, also for negative v.
constexpr int Floor256(int v) { return v >> 8; }

// One checkered row: light and dark cells of the colour seen through
// transparency a (255 fully transparent). The first cell is 3 pixels wide.
void PaintCheckerRow(PixelGrid& grid, int y, int rowInPattern, Colour colour, int a) {
  int light[3], dark[3];
  for (int i = 0; i < 3; ++i) {
    int c = Channel(colour, i);
    // Light moves the channel a/256 of the way to 255, dark the same amount towards 0: for c = 100
    // and a = 255, light is 254 and dark is 0; a = 0 gives the colour itself.
    light[i] = c + Floor256(a * (255 - c));
    dark[i] = c + Floor256(-a * c);
  }
  Colour lightColour = MakeColour(light[0], light[1], light[2]);
  Colour darkColour = MakeColour(dark[0], dark[1], dark[2]);
  // Bit 2 of the row picks the starting shade, so the shades swap every 4 rows; the toggles at x =
  // 3, 7, 11 and so on make every later cell 4 pixels wide.
  bool isDark = (rowInPattern & 4) == 0;
  for (int x = 0; x < grid.Width; ++x) {
    if ((x + 1) % 4 == 0) isDark = !isDark;
    grid.Set(x, y, isDark ? darkColour : lightColour);
  }
}

constexpr std::array<Colour, 16> Palette = {
    MakeColour(0, 0, 0),     MakeColour(255, 255, 255), MakeColour(128, 128, 128),
    MakeColour(192, 192, 192), MakeColour(128, 0, 0),   MakeColour(255, 0, 0),
    MakeColour(0, 128, 0),   MakeColour(0, 255, 0),     MakeColour(128, 128, 0),
    MakeColour(255, 255, 0), MakeColour(0, 0, 128),     MakeColour(0, 0, 255),
    MakeColour(128, 0, 128), MakeColour(255, 0, 255),   MakeColour(0, 128, 128),
    MakeColour(0, 255, 255)};

constexpr int PaletteRowHeight = 9;
constexpr int PaletteHalf = 11;

}  // namespace

void PixelGrid::Fill(int left, int top, int right, int bottom, Colour c) {
  // Right and bottom are exclusive, and clipping to the grid makes an off-grid rectangle paint
  // nothing.
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, Width), bottom = std::min(bottom, Height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) Set(x, y, c);
  }
}

LookUp138 MakeLUT138() {
  LookUp138 lut{};
  for (int i = 0; i < BoxSide; ++i) lut[i] = static_cast<std::uint8_t>(MulDiv(255, i, BoxMax));
  return lut;
}

int HueAt(int barX) { return MulDiv(360, barX, HueBarWidth); }

PixelGrid PaintHueRow() {
  PixelGrid row(HueBarWidth, 1);
  for (int x = 0; x < HueBarWidth; ++x) row.Set(x, 0, HSBColour(HueAt(x), 255, 255));
  return row;
}

void PaintColorHue(PixelGrid& box, int hue, const LookUp138& lut) {
  if (box.Width != BoxSide || box.Height != BoxSide) box = PixelGrid(BoxSide, BoxSide);
  Colour pure = HSBColour(hue, 255, 255);
  for (int y = 0; y < BoxSide; ++y) {
    int s1 = lut[y];
    // lut[y] = 0 gives m = 255 and lut[y] = 255 gives m = 0. q is the pure channel darkened by the
    // row, minus that grey, so each row runs from grey in the first column towards the darkened
    // pure colour.
    int m = 255 + Floor256(-255 * s1);  // grey of the row: white at the top, black below
    int q[3];
    for (int i = 0; i < 3; ++i) {
      int c = Channel(pure, i);
      q[i] = c + Floor256(-c * s1) - m;
    }
    for (int x = 0; x < BoxSide; ++x) {
      int s2 = lut[x];
      box.Set(x, y, MakeColour(m + Floor256(s2 * q[0]), m + Floor256(s2 * q[1]),
                               m + Floor256(s2 * q[2])));
    }
  }
}

PixelGrid PaintAlphaBar(Colour colour) {
  PixelGrid bar(AlphaBarWidth, BoxSide);
  for (int y = 0; y < BoxSide; ++y) {
    // Transparency falls from 255 on the first row to 0 at BoxMax, so the bar goes from black and
    // white checkers to the solid colour.
    PaintCheckerRow(bar, y, y, colour, 255 - MulDiv(255, y, BoxMax));
  }
  return bar;
}

PixelGrid PaintSwatch(Colour oldColour, std::uint8_t oldAlpha, Colour colour, std::uint8_t alpha) {
  PixelGrid swatch(SwatchWidth, SwatchHeight);
  int half = SwatchHeight / 2;
  for (int y = 0; y < SwatchHeight; ++y) {
    bool old = y < half;
    PaintCheckerRow(swatch, y, y, old ? oldColour : colour, 255 - (old ? oldAlpha : alpha));
  }
  return swatch;
}

VariationTable MakeVariations(int hue) {
  VariationTable table{};
  for (int i = 0; i < 8; ++i) {
    int k = 255 * i / 7;  // 0, 36, 72, 109, 145, 182, 218, 255
    table[i] = HSBColour(hue, k, 255);
    // Entries 0 to 7 run from white to the pure hue by saturation, and entries 15 down to 8 from
    // black to the pure hue by brightness, so entries 7 and 8 are both the pure hue.
    table[15 - i] = HSBColour(hue, 255, k);
  }
  return table;
}

CellRect VariationCell(int index) {
  int row = index / CellMul, column = index % CellMul;
  // The +1 skips the frame that PaintVar draws; the exclusive rectangle is 32 pixels each way, and
  // the cells run row by row, CellMul to a row.
  return {column * CellDiv + 1, row * CellDiv + 1, column * CellDiv + 33, row * CellDiv + 33};
}

void PaintVar(PixelGrid& box, const VariationTable& table) {
  if (box.Width != BoxSide || box.Height != BoxSide) box = PixelGrid(BoxSide, BoxSide);
  for (int i = 0; i < BoxSide; ++i) {
    box.Set(i, 0, 0), box.Set(i, BoxMax, 0), box.Set(0, i, 0), box.Set(BoxMax, i, 0);
  }
  for (int i = 0; i < VariationCount; ++i) {
    CellRect r = VariationCell(i);
    box.Fill(r.Left, r.Top, r.Right, r.Bottom, table[i]);
  }
}

int VariationAt(int x, int y) {
  // The last pixels of the box lie past the fourth cell; they belong to it
  // rather than to a cell of the next row.
  int column = std::clamp(x / CellDiv, 0, CellMul - 1);
  int row = std::clamp(y / CellDiv, 0, CellMul - 1);
  return row * CellMul + column;
}

Colour FlashColour(Colour cell, int varIdx, int aniCount) {
  // Cells 0 to 7 flash towards black, the others towards white, moving 25 per cent further per
  // step up to step 4.
  Colour target = varIdx < 8 ? MakeColour(0, 0, 0) : MakeColour(255, 255, 255);
  return Blend(target, cell, static_cast<std::uint8_t>(std::clamp(aniCount, 0, 4) * 25));
}

const std::array<Colour, 16>& PaletteColors() { return Palette; }

PixelGrid PaintPalette() {
  PixelGrid grid(PaletteWidth, PaletteHeight);
  for (int j = 0; j < 8; ++j) {
    int top = PaletteRowHeight * j;
    grid.Fill(0, top, PaletteHalf, top + PaletteRowHeight, Palette[2 * j]);
    grid.Fill(PaletteHalf, top, PaletteWidth, top + PaletteRowHeight, Palette[2 * j + 1]);
  }
  return grid;
}

Colour PaletteColourAt(int x, int y) {
  int row = std::clamp(y / PaletteRowHeight, 0, 7);
  // Each row pairs an even-index colour, left of PaletteHalf, with the next index to its right;
  // points below the eighth row clamp to the last row.
  return Palette[2 * row + (x >= PaletteHalf ? 1 : 0)];
}

}  // namespace orbisk
