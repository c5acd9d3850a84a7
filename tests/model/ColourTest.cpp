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
        // Alpha in the top byte as 255 - a: opaque is the plain value.
        ColourCase{"rgba(1,2,3,255)", 0x030201}, ColourCase{"RGBA( 1, 2 ,3 ,128 )", 0x7F030201},
        ColourCase{"rgba(0,0,255,0)", 0xFFFF0000}, ColourCase{"rgba(1,2,3)", 0xFF030201},
        ColourCase{"rgba(1,2,3,300)", 0xD3030201}, ColourCase{"rgba(1,2,3,128", 0x7F030201},
        // White at alpha 224 would be "none": it is read as alpha 225.
        ColourCase{"rgba(255,255,255,224)", 0x1EFFFFFF},
        ColourCase{"rgba(255,255,254,224)", 0x1FFEFFFF},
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

TEST(TColor2RGBSTest, WritesAlphaOnlyWhenTranslucent) {
  RGBBytes bytes;
  EXPECT_EQ(TColor2RGBS(MakeColour(1, 2, 3, 128), &bytes), "rgba(1,2,3,128)");
  EXPECT_EQ(bytes.Alpha, 128);
  EXPECT_EQ(TColor2RGBS(MakeColour(1, 2, 3, 0)), "rgba(1,2,3,0)");
  EXPECT_EQ(TColor2RGBS(MakeColour(1, 2, 3, 255), &bytes), "rgb(1,2,3)");
  EXPECT_EQ(bytes.Alpha, 255);
  // "none" stays the opaque white it was always written as.
  EXPECT_EQ(TColor2RGB(ColourNone).Alpha, 255);
}

TEST(TColor2RGBSTest, RoundTripsThroughNotation) {
  for (const Colour c : {0x000000u, 0x123456u, 0xFFFFFFu, 0x00FF80u, 0x7F030201u, 0xFFFF0000u,
                         0x1EFFFFFFu})
    EXPECT_EQ(ValueToColor(TColor2RGBS(c)), c);
}

}  // namespace
}  // namespace orbisk
