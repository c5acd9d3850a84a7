/*
 * Integer colour arithmetic for the picker: a rounding multiply-divide, RGB to HSB and back, and a
 * percentage blend of two packed colours. HSBColour chains HSBtoRGB into MakeColour, and Blend
 * reads the low three bytes of each colour through Channel.
 */
#include "colorpicker/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

namespace {

// 255 * 60: one sector of hue at full saturation and brightness.
constexpr std::int64_t divisor = 15300;

constexpr int Channel(Colour c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(a) * b;
  std::int64_t divisorAbs = c < 0 ? -static_cast<std::int64_t>(c) : c;
  bool negative = (product < 0) != (c < 0);
  std::int64_t magnitude = product < 0 ? -product : product;
  // Rounds on magnitudes so that halves go away from zero: MulDiv(255, 1, 2) gives (510 + 2) / 4 =
  // 128, and MulDiv(-255, 1, 2) gives -128.
  std::int64_t quotient = (2 * magnitude + divisorAbs) / (2 * divisorAbs);
  std::int64_t result = negative ? -quotient : quotient;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(result, INT32_MIN, INT32_MAX));
}

void RGBtoHSB(std::uint8_t cRed, std::uint8_t cGreen, std::uint8_t cBlue, std::uint16_t& H,
              std::uint16_t& S, std::uint16_t& B) {
  int red = cRed, green = cGreen, blue = cBlue;
  int maxValue = std::max({red, green, blue});
  int minValue = std::min({red, green, blue});
  int delta = maxValue - minValue;
  int saturation = maxValue == 0 ? 0 : delta * 255 / maxValue;
  int hue = 0;
  if (saturation != 0) {
    // C++ division truncates toward zero, so (255, 0, 1) gives 0, not 359.
    if (red == maxValue) {
      hue = (green - blue) * 60 / delta;
    } else if (green == maxValue) {
      hue = (blue - red) * 60 / delta + 120;
    } else {
      hue = (red - green) * 60 / delta + 240;
    }
    // Only the red branch can go negative, when blue exceeds green: (255, 0, 128) gives -7680 /
    // 255 = -30, stored as 330.
    if (hue < 0) hue += 360;
  }
  H = static_cast<std::uint16_t>(hue);
  S = static_cast<std::uint16_t>(saturation);
  B = static_cast<std::uint16_t>(maxValue);
}

void HSBtoRGB(std::uint16_t H, std::uint16_t S, std::uint16_t B, std::uint8_t& cRed,
              std::uint8_t& cGreen, std::uint8_t& cBlue) {
  std::int64_t b = B;
  if (S == 0) {
    cRed = cGreen = cBlue = static_cast<std::uint8_t>(b);
    return;
  }
  std::int64_t h = H % 360;
  // f is the offset inside the 60-degree sector; q falls from b and t rises from p as f goes from
  // 0 to 60, hence the division by 255 * 60. For H = 30 and S = B = 255: p = 0 and q = t = 255 -
  // 1950750 / 15300 = 128, giving (255, 128, 0).
  std::int64_t f = h % 60;
  std::int64_t vs = b * S;
  auto p = static_cast<std::uint8_t>(b - vs / 255);
  auto q = static_cast<std::uint8_t>(b - vs * f / divisor);
  auto t = static_cast<std::uint8_t>(b - vs * (60 - f) / divisor);
  auto v = static_cast<std::uint8_t>(b);
  switch (h / 60) {
    case 0: cRed = v, cGreen = t, cBlue = p; break;
    case 1: cRed = q, cGreen = v, cBlue = p; break;
    case 2: cRed = p, cGreen = v, cBlue = t; break;
    case 3: cRed = p, cGreen = q, cBlue = v; break;
    case 4: cRed = t, cGreen = p, cBlue = v; break;
    // Since h is below 360, the default case is sector 5, hues 300 to 359.
    default: cRed = v, cGreen = p, cBlue = q; break;
  }
}

Colour HSBColour(int H, int S, int B) {
  std::uint8_t red = 0, green = 0, blue = 0;
  HSBtoRGB(static_cast<std::uint16_t>(H), static_cast<std::uint16_t>(S),
           static_cast<std::uint16_t>(B), red, green, blue);
  return MakeColour(red, green, blue);
}

Colour Blend(Colour Color1, Colour Color2, std::uint8_t A) {
  // 50 * 2.55 is just below 127.5 in double precision, so A = 50 gives 127.
  int w = static_cast<int>(std::nearbyint(std::min<int>(A, 100) * 2.55));
  int mixed[3];
  for (int i = 0; i < 3; ++i) {
    int c1 = Channel(Color1, 8 * i), c2 = Channel(Color2, 8 * i);
    // With A = 100, w is 255: going from 0 towards 255 reaches 65025 >> 8 = 254, while going from
    // 255 towards 0 adds -255 and lands exactly on 0.
    mixed[i] = c2 + ((w * (c1 - c2)) >> 8);  // floor, also for negative products
  }
  return MakeColour(mixed[0], mixed[1], mixed[2]);
}

}  // namespace orbisk
