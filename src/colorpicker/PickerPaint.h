#pragma once
// The colour picker's pictures as plain pixel arithmetic: the hue row, the
// saturation-brightness box, the checkered alpha bar and swatch, the palette
// and the variations grid. The window only copies these pixels to the screen.
#include <array>
#include <cstdint>
#include <vector>

#include "model/Colour.h"

namespace orbisk {

inline constexpr int BoxSide = 138;      // saturation-brightness box, square
inline constexpr int BoxMax = 137;
inline constexpr int HueBarWidth = 192;
inline constexpr int HueBarHeight = 18;
inline constexpr int AlphaBarWidth = 22;
inline constexpr int SwatchWidth = 22;
inline constexpr int SwatchHeight = 40;
inline constexpr int PaletteWidth = 22;
inline constexpr int PaletteHeight = 72;
inline constexpr int CellMul = 4;        // variations cells per row
inline constexpr int CellDiv = 34;       // variations cell pitch in pixels
inline constexpr int VariationCount = 16;

// Row-major pixels, red in the low byte of each colour.
struct PixelGrid {
  int Width = 0;
  int Height = 0;
  std::vector<Colour> Pixels;

  PixelGrid() = default;
  PixelGrid(int width, int height, Colour fill = 0)
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}
  Colour At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  void Set(int x, int y, Colour c) { Pixels[static_cast<std::size_t>(y) * Width + x] = c; }
  // Fills left..right-1, top..bottom-1, clipped to the grid.
  void Fill(int left, int top, int right, int bottom, Colour c);
};

using LookUp138 = std::array<std::uint8_t, BoxSide>;
using VariationTable = std::array<Colour, VariationCount>;

// LUT138[i] = MulDiv(255, i, 137).
LookUp138 MakeLUT138();

// Hue of a hue-bar position: MulDiv(360, x, 192).
int HueAt(int barX);

// The 192 x 1 hue row at full saturation and brightness.
PixelGrid PaintHueRow();

// The 138 x 138 box of one hue: saturation across, brightness down.
void PaintColorHue(PixelGrid& box, int hue, const LookUp138& lut);

// The 22 x 138 alpha bar of a colour: transparent at the top, opaque below.
PixelGrid PaintAlphaBar(Colour colour);

// The 22 x 40 swatch: the old colour above, the current one below.
PixelGrid PaintSwatch(Colour oldColour, std::uint8_t oldAlpha, Colour colour, std::uint8_t alpha);

// The sixteen variations of a hue: white to the pure hue, then the pure hue
// down to black.
VariationTable MakeVariations(int hue);

// Box of cell i in box coordinates: left, top, right, bottom (exclusive).
struct CellRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
CellRect VariationCell(int index);

// Outline and cells on the box bitmap; the pixels between cells stay.
void PaintVar(PixelGrid& box, const VariationTable& table);

// The cell under a point of the box control, 0..15.
int VariationAt(int x, int y);

// The flash of a chosen cell after `aniCount` remaining steps: light cells
// (0..7) flash toward black, dark ones toward white.
Colour FlashColour(Colour cell, int varIdx, int aniCount);

// The sixteen palette colours, and the one under a point of the palette.
const std::array<Colour, 16>& PaletteColors();
PixelGrid PaintPalette();
Colour PaletteColourAt(int x, int y);

}  // namespace orbisk
