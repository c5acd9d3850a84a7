/*
 * Table-driven tests pin the integer colour arithmetic, so each expected triple is an exact
 * truncated or rounded result, not an approximation. RGB to HSB is checked against hues at sector
 * edges and small negative hue numerators, HSB to RGB across all six sectors, grey, 360 and
 * out-of-range hues. MulDiv's rounding, saturation and divide-by-zero results are fixed, and Blend
 * is checked in its 256th steps. The tuple helpers let one EXPECT_EQ compare all three channels
 * and print them on failure.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "colorpicker/ColorUtils.h"

namespace orbisk {
namespace {

struct HSBCase {
  int Red, Green, Blue;
  int H, S, B;
};

// Wraps the out-parameter form of RGBtoHSB so its three results come back as one comparable tuple.
std::tuple<int, int, int> ToHSB(int red, int green, int blue) {
  std::uint16_t h = 0, s = 0, b = 0;
  RGBtoHSB(red, green, blue, h, s, b);
  return {h, s, b};
}

std::tuple<int, int, int> ToRGB(int h, int s, int b) {
  std::uint8_t red = 0, green = 0, blue = 0;
  HSBtoRGB(h, s, b, red, green, blue);
  return {red, green, blue};
}

TEST(RGBtoHSB, TruncatesLikeTheMarkersExpect) {
  // Saturation and brightness truncate too: (100,50,50) has brightness 100 and saturation
  // (100-50)*255/100 = 127.5, kept as 127.
  const HSBCase cases[] = {
      {0, 0, 0, 0, 0, 0},        {255, 255, 255, 0, 0, 255}, {255, 0, 0, 0, 255, 255},
      {0, 255, 0, 120, 255, 255}, {0, 0, 255, 240, 255, 255}, {255, 0, 255, 300, 255, 255},
      {255, 128, 0, 30, 255, 255},
      // A small negative numerator truncates toward zero: hue 0, not 359.
      {255, 0, 1, 0, 255, 255},
      {255, 0, 10, 358, 255, 255},  // -600 / 255 = -2
      {100, 50, 50, 0, 127, 100},
  };
  for (const HSBCase& c : cases) {
    EXPECT_EQ(ToHSB(c.Red, c.Green, c.Blue), std::make_tuple(c.H, c.S, c.B))
        << c.Red << "," << c.Green << "," << c.Blue;
  }
}

TEST(HSBtoRGB, SectorsAndGrey) {
  // (255,183,183) at hue 0, saturation 72 comes from the lowest channel 255*(255-72)/255 = 183;
  // hue 360 lands on the same red as hue 0.
  const HSBCase cases[] = {
      {255, 0, 0, 0, 255, 255},     {0, 255, 0, 120, 255, 255},  {255, 0, 0, 360, 255, 255},
      {255, 128, 0, 30, 255, 255},  {77, 77, 77, 200, 0, 77},    {0, 255, 255, 180, 255, 255},
      {0, 0, 255, 240, 255, 255},   {255, 0, 255, 300, 255, 255}, {255, 0, 5, 359, 255, 255},
      {255, 183, 183, 0, 72, 255},
      // Outside the domain: taken modulo 360 instead of leaving channels unset.
      {0, 255, 0, 480, 255, 255},
  };
  for (const HSBCase& c : cases) {
    EXPECT_EQ(ToRGB(c.H, c.S, c.B), std::make_tuple(c.Red, c.Green, c.Blue))
        << c.H << "," << c.S << "," << c.B;
  }
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  // Rounding to nearest: 255*68/137 = 126.57 gives 127 and 360*191/192 = 358.1 gives 358. A
  // product beyond int gives 2147483647, and a zero divisor gives -1.
  const struct {
    int A, B, C, Expected;
  } cases[] = {
      {255, 1, 137, 2},      {255, 68, 137, 127}, {1, 1, 2, 1},   {-1, 1, 2, -1},
      {3, 1, 2, 2},          {360, 191, 192, 358}, {192, 30, 360, 16}, {137, 255, 255, 137},
      {2000000000, 3, 2, 2147483647}, {5, 5, 0, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.A << "*" << c.B << "/" << c.C;
  }
}

TEST(Blend, MovesInStepsOf256th) {
  const Colour white = MakeColour(255, 255, 255), black = 0;
  // The expected values match a weight w = A*255/100 truncated, with each channel (c1*w +
  // c2*(256-w))/256 truncated: A=75 gives w=191, and red's 255*65/256 = 64.7 gives 64. The top
  // byte of a colour plays no part in the result.
  const struct {
    Colour C1, C2;
    int A;
    Colour Expected;
  } cases[] = {
      {black, white, 0, white},
      {white, black, 100, MakeColour(254, 254, 254)},
      {white, black, 50, MakeColour(126, 126, 126)},  // weight 127, not 128
      {black, MakeColour(255, 0, 0), 75, MakeColour(64, 0, 0)},
      {MakeColour(10, 20, 30), MakeColour(10, 20, 30), 37, MakeColour(10, 20, 30)},
      {white, black, 200, MakeColour(254, 254, 254)},  // beyond 100 counts as 100
      {0xFF000000 | white, black, 100, MakeColour(254, 254, 254)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Blend(c.C1, c.C2, static_cast<std::uint8_t>(c.A)), c.Expected) << c.A;
  }
}

}  // namespace
}  // namespace orbisk
