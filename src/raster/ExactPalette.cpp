#include "raster/ExactPalette.h"

#include <array>
#include <cstring>

namespace orbisk {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;

// Colour to palette index, by open addressing in a table four times the
// palette's size (never full, so every probe ends).
class ColourIndex {
 public:
  // The colour's index, a new one when unseen; -1 when the palette is full.
  int Find(std::uint32_t colour) {
    std::uint32_t slot = (colour * 2654435761u) >> 22;
    while (Keys_[slot] != 0) {
      if (Keys_[slot] == colour) return Index_[slot];
      slot = (slot + 1) & (Slots - 1);
    }
    if (Colours_.size() == 256) return -1;
    Keys_[slot] = colour;
    Index_[slot] = static_cast<std::uint8_t>(Colours_.size());
    Colours_.push_back(colour & ~Opaque);
    return Index_[slot];
  }
  std::vector<std::uint32_t>& Colours() { return Colours_; }

 private:
  static constexpr std::uint32_t Slots = 1024;
  std::array<std::uint32_t, Slots> Keys_{};  // opaque colours, so 0 marks an empty slot
  std::array<std::uint8_t, Slots> Index_{};
  std::vector<std::uint32_t> Colours_;
};

}  // namespace

std::optional<PalettePicture> ExactPalette(const PixelView& picture) {
  if (picture.Bits == nullptr || picture.Width <= 0 || picture.Height <= 0) return std::nullopt;
  PalettePicture out;
  out.Width = picture.Width;
  out.Height = picture.Height;
  out.Indexes.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  ColourIndex palette;
  std::uint8_t* index = out.Indexes.data();
  for (std::int32_t y = 0; y < picture.Height; ++y) {
    const std::uint8_t* row = picture.Bits + y * picture.BytesPerLine;
    std::uint32_t last = 0;  // no opaque colour
    int current = 0;
    for (std::int32_t x = 0; x < picture.Width; ++x) {
      std::uint32_t word;
      std::memcpy(&word, row + 4 * x, 4);
      const std::uint32_t colour = word | Opaque;
      if (colour != last) {
        current = palette.Find(colour);
        if (current < 0) return std::nullopt;
        last = colour;
      }
      *index++ = static_cast<std::uint8_t>(current);
    }
  }
  out.Colours = std::move(palette.Colours());
  return out;
}

}  // namespace orbisk
