#include <gtest/gtest.h>

#include "model/Colour.h"

namespace orbisk {
namespace {

struct ColourCase {
  const char* Text;
  Colour Expected;
};

class ValueToColorTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ValueToColorTest, ReadsNotation) {
  EXPECT_EQ(ValueToColor(GetParam().Text), GetParam().Expected) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(
    Notation, ValueToColorTest,
    ::testing::Values(
        ColourCase{"  Red  ", 0x0000FF}, ColourCase{"\tnavy\n", 0x800000},
        ColourCase{"gray", 0x808080}, ColourCase{"aqua", 0xFFFF00},
        ColourCase{"none", ColourNone}, ColourCase{"RGB(1,2,3)", 0x030201},
        // A blank after a number ends it; the value read so far counts.
        ColourCase{"rgb( 10, 20 ,30 )", 0x1E140A}, ColourCase{"rgb(300,0,0)", 0x00002C},
        ColourCase{"rgb(-1,0,0)", 0x0000FF}, ColourCase{"rgb(1,2)", 0x000201},
        ColourCase{"rgb(", 0}, ColourCase{"rgb(1,2,3", 0x030201},
        ColourCase{"rgb(1,2,3)junk", 0x030201}, ColourCase{" rgb(1,2,3)", 0x030201},
        ColourCase{"rgb(a,b,c)", 0}, ColourCase{"rgb($ff,x10,0x1)", 0x0110FF},
        ColourCase{"rgb(99999999999,0,0)", 0x0000FF},
        // Neither a name nor the rgb( form: the fallback colour.
        ColourCase{"xrgb(1,2,3)", FallbackColour}, ColourCase{"grey", FallbackColour},
        ColourCase{"", FallbackColour}, ColourCase{"=rgb(223,223,223);", FallbackColour}));

TEST(TColor2RGBSTest, WritesBytesWithoutTopByte) {
  RGBBytes bytes;
  EXPECT_EQ(TColor2RGBS(0x030201, &bytes), "rgb(1,2,3)");
  EXPECT_EQ(bytes.Red, 1);
  EXPECT_EQ(bytes.Blue, 3);
  EXPECT_EQ(TColor2RGBS(ColourNone), "rgb(255,255,255)");
  EXPECT_EQ(TColor2RGBS(0xDFDFDF), "rgb(223,223,223)");
}

TEST(TColor2RGBSTest, RoundTripsThroughNotation) {
  for (const Colour c : {0x000000u, 0x123456u, 0xFFFFFFu, 0x00FF80u})
    EXPECT_EQ(ValueToColor(TColor2RGBS(c)), c);
}

}  // namespace
}  // namespace orbisk
