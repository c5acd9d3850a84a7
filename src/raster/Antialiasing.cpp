#include "raster/Antialiasing.h"

#include <cstring>
#include <vector>

namespace orbisk {
namespace {

constexpr std::uint8_t White = 0xFF;
constexpr int PixelBytes = 4;
constexpr int ColourBytes = 3;

std::uint8_t* Row(const PixelView& p, std::int32_t y) { return p.Bits + y * p.BytesPerLine; }

void WhitenPixel(std::uint8_t* pixel) { std::memset(pixel, White, ColourBytes); }

void WhitenRow(std::uint8_t* row, std::int32_t width) {
  for (std::int32_t x = 0; x < width; ++x) WhitenPixel(row + x * PixelBytes);
}

// One interior row: each colour byte of pixel x becomes the truncated mean
// of the 3 x 3 source bytes around it. Column sums make it three additions
// per byte instead of nine.
void SmoothRow(const std::uint8_t* above, const std::uint8_t* middle, const std::uint8_t* below,
               std::uint8_t* out, std::int32_t width, std::vector<unsigned>& columns) {
  for (std::int32_t x = 0; x < width; ++x)
    for (int c = 0; c < ColourBytes; ++c) {
      const std::size_t at = static_cast<std::size_t>(x) * PixelBytes + c;
      columns[static_cast<std::size_t>(x) * ColourBytes + c] = above[at] + middle[at] + below[at];
    }
  for (std::int32_t x = 1; x + 1 < width; ++x)
    for (int c = 0; c < ColourBytes; ++c) {
      const std::size_t at = static_cast<std::size_t>(x) * ColourBytes + c;
      const unsigned sum = columns[at - ColourBytes] + columns[at] + columns[at + ColourBytes];
      out[static_cast<std::size_t>(x) * PixelBytes + c] = static_cast<std::uint8_t>(sum / 9);
    }
}

}  // namespace

void Antialiasing(PixelView picture) {
  const std::int32_t W = picture.Width, H = picture.Height;
  if (picture.Bits == nullptr || W <= 0 || H <= 0) return;
  if (W < 3 || H < 3) {  // no interior pixels: the picture is all frame
    for (std::int32_t y = 0; y < H; ++y) WhitenRow(Row(picture, y), W);
    return;
  }
  // The source rows Y - 1 and Y are kept as copies, because the result is
  // written over the picture row by row; row Y + 1 is still unchanged.
  const std::size_t rowBytes = static_cast<std::size_t>(W) * PixelBytes;
  std::vector<std::uint8_t> above(Row(picture, 0), Row(picture, 0) + rowBytes);
  std::vector<std::uint8_t> middle(rowBytes);
  std::vector<unsigned> columns(static_cast<std::size_t>(W) * ColourBytes);
  for (std::int32_t y = 1; y + 1 < H; ++y) {
    std::uint8_t* row = Row(picture, y);
    std::memcpy(middle.data(), row, rowBytes);
    SmoothRow(above.data(), middle.data(), Row(picture, y + 1), row, W, columns);
    WhitenPixel(row);
    WhitenPixel(row + (W - 1) * PixelBytes);
    above.swap(middle);
  }
  WhitenRow(Row(picture, 0), W);
  WhitenRow(Row(picture, H - 1), W);
}

}  // namespace orbisk
