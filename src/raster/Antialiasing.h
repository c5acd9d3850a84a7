#pragma once
// The 3 x 3 box filter every exported picture goes through.
#include <cstddef>
#include <cstdint>

namespace orbisk {

// A picture in memory: 4 bytes per pixel, the first three the colour bytes
// (in any order), the fourth left as it is.
struct PixelView {
  std::uint8_t* Bits = nullptr;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::ptrdiff_t BytesPerLine = 0;
};

// Replaces every interior pixel's colour bytes by the truncated mean of its
// 3 x 3 neighbourhood in the unchanged source; the one-pixel frame becomes
// white. Pictures without interior pixels become all white.
void Antialiasing(PixelView picture);

}  // namespace orbisk
