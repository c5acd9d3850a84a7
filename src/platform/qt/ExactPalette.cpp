#include "platform/qt/ExactPalette.h"

#include <array>
#include <cstdint>

namespace orbisk {

namespace {

// Colour to palette index, by open addressing in a table four times the
// palette's size (never full, so every probe ends).
class ColourIndex {
 public:
  // The colour's index, a new one when unseen; -1 when the palette is full.
  int Find(QRgb colour) {
    std::uint32_t slot = (colour * 2654435761u) >> 22;
    while (Keys_[slot] != 0) {
      if (Keys_[slot] == colour) return Index_[slot];
      slot = (slot + 1) & (Slots - 1);
    }
    if (Colours_.size() == 256) return -1;
    Keys_[slot] = colour;
    Index_[slot] = static_cast<std::uint8_t>(Colours_.size());
    Colours_.append(colour);
    return Index_[slot];
  }
  const QList<QRgb>& Colours() const { return Colours_; }

 private:
  static constexpr std::uint32_t Slots = 1024;
  std::array<QRgb, Slots> Keys_{};  // opaque colours, so 0 marks an empty slot
  std::array<std::uint8_t, Slots> Index_{};
  QList<QRgb> Colours_;
};

}  // namespace

QImage ExactPalette(const QImage& image) {
  if (image.format() != QImage::Format_RGB32 || image.isNull()) return {};
  QImage indexed(image.size(), QImage::Format_Indexed8);
  if (indexed.isNull()) return {};
  ColourIndex palette;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    QRgb last = 0;  // no opaque colour
    int index = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = row[x] | 0xFF000000u;
      if (colour != last) {
        index = palette.Find(colour);
        if (index < 0) return {};
        last = colour;
      }
      out[x] = static_cast<uchar>(index);
    }
  }
  indexed.setColorTable(palette.Colours());
  return indexed;
}

}  // namespace orbisk
