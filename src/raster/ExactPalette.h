#pragma once
// Pictures drawn aliased hold few colours; written as a palette picture the
// PNG encoder has a third of the bytes to filter and compress, which makes
// large exports several times faster and their files smaller.
#include <cstdint>
#include <optional>
#include <vector>

#include "raster/Antialiasing.h"

namespace orbisk {

// A picture of at most 256 colours as indexes into its colour list.
struct PalettePicture {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint8_t> Indexes;   // Width x Height, row by row
  std::vector<std::uint32_t> Colours;  // 0xRRGGBB, in the order they first appear
};

// `picture` (4 bytes per pixel, each a word 0x..RRGGBB whose top byte is
// ignored) as a palette picture of exactly the same colours; nothing when it
// holds more than 256 colours.
std::optional<PalettePicture> ExactPalette(const PixelView& picture);

}  // namespace orbisk
