/*
 * PickerState holds the picker's colour, alpha and the marker positions derived from them: BoxX
 * and BoxY over 0..137 for saturation and brightness, BarX over 0..191 for hue, BarA over 0..137
 * for alpha. SetColor computes markers from a colour, while the drag methods work the other way
 * and clamp their input first. Variation clicks and typed values set the colour without moving
 * some markers, and FlashStep animates the chosen variation cell in the cached HBoxBmp, which
 * PaintBoxBitmap repaints only when the hue or the DoVar mode changes.
 */
#include <gtest/gtest.h>

#include "colorpicker/ColorUtils.h"
#include "colorpicker/PickerState.h"

namespace orbisk {
namespace {

TEST(PickerState, SetColorPlacesMarkers) {
  const struct {
    // Green at alpha 128 gives BarX = 120*192/360 = 64 and BarA = MulDiv(137, 128, 255) = 68.8,
    // rounded to 69; grey 128 gives BoxY = 137 - MulDiv(137, 128, 255) = 68.
    Colour C;
    int Alpha, BoxX, BoxY, BarX, BarA;
  } cases[] = {
      {MakeColour(255, 0, 0), 255, 137, 0, 0, 137},
      {MakeColour(0, 0, 0), 0, 0, 137, 0, 0},
      {MakeColour(0, 255, 0), 128, 137, 0, 64, 69},
      {MakeColour(128, 128, 128), 255, 0, 68, 0, 137},
  };
  for (const auto& c : cases) {
    PickerState state;
    state.SetColor(c.C, static_cast<std::uint8_t>(c.Alpha), false);
    EXPECT_EQ(state.BoxX, c.BoxX);
    EXPECT_EQ(state.BoxY, c.BoxY);
    EXPECT_EQ(state.BarX, c.BarX);
    EXPECT_EQ(state.BarA, c.BarA);
    EXPECT_EQ(state.GetColor(), c.C);
    EXPECT_EQ(state.OldColor, c.C);
  }
}

TEST(PickerState, UpdateKeepsTheOldColour) {
  PickerState state;
  state.SetColor(MakeColour(1, 2, 3), 40, false);
  // The two-argument form with true changes only the colour: OldColor and the alpha of 40 from the
  // first call stay.
  state.SetColor(MakeColour(9, 9, 9), true);
  EXPECT_EQ(state.OldColor, MakeColour(1, 2, 3));
  EXPECT_EQ(state.GetColor(), MakeColour(9, 9, 9));
  EXPECT_EQ(state.RGBAlpha, 40);
}

TEST(PickerState, DragsClampAndMix) {
  PickerState state;
  state.SetColor(MakeColour(255, 0, 0), 255, false);
  // 500 is clamped to 191, hue 358.
  state.BarTo(500);
  EXPECT_EQ(state.BarX, 191);
  EXPECT_EQ(state.GetColor(), HSBColour(358, 255, 255));
  // Both coordinates are clamped to 0..137, and the bottom edge is black whatever the saturation.
  state.BoxTo(-5, 200);
  EXPECT_EQ(state.BoxX, 0);
  EXPECT_EQ(state.BoxY, 137);
  EXPECT_EQ(state.GetColor(), 0u);
  state.BoxTo(137, 0);
  state.BarTo(64);
  EXPECT_EQ(state.GetColor(), MakeColour(0, 255, 0));
  // 68 on the 0..137 alpha scale maps back as MulDiv(255, 68, 137) = 126.6, so 127.
  state.AlphaTo(68);
  EXPECT_EQ(state.RGBAlpha, 127);
  EXPECT_EQ(state.GetColor(), MakeColour(0, 255, 0));  // the alpha leaves the colour
}

TEST(PickerState, VariationClickAndFlash) {
  PickerState state;
  state.SetColor(MakeColour(255, 0, 0), 255, false);
  state.DoVar = true;
  // With DoVar set, the box bitmap holds the variation grid, which ChooseVariation and FlashStep
  // draw into.
  state.PaintBoxBitmap();
  // Cell 2's colour has saturation 72 at full brightness, so the box marker moves to MulDiv(137,
  // 72, 255) on the top row.
  state.ChooseVariation(70, 10);  // cell 2
  EXPECT_EQ(state.VarIdx, 2);
  EXPECT_EQ(state.GetColor(), MakeColour(255, 183, 183));
  EXPECT_EQ(state.BarX, 0);                  // the hue marker stays
  EXPECT_EQ(state.BoxX, MulDiv(137, 72, 255));
  EXPECT_EQ(state.BoxY, 0);

  // Each FlashStep draws the next of these and returns true while another step remains; the fourth
  // restores the plain colour and returns false, as does every later call.
  const Colour steps[] = {Blend(0, MakeColour(255, 183, 183), 75),
                          Blend(0, MakeColour(255, 183, 183), 50),
                          Blend(0, MakeColour(255, 183, 183), 25), MakeColour(255, 183, 183)};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(state.FlashStep(), i < 3);
    EXPECT_EQ(state.HBoxBmp.At(70, 10), steps[i]) << i;
    EXPECT_EQ(state.HBoxBmp.At(33, 10), 0u) << "the neighbour gap is untouched";
  }
  EXPECT_FALSE(state.FlashStep());
}

TEST(PickerState, TypedValuesTakeOnlyWholeBytes) {
  PickerState state;
  state.SetColor(MakeColour(255, 0, 0), 255, false);
  // Tags 0 to 2 name the red, green and blue channels; a value beyond a byte is refused, returns
  // false and changes nothing.
  EXPECT_FALSE(state.ApplyTypedValue(0, "300"));
  EXPECT_EQ(state.GetColor(), MakeColour(255, 0, 0));
  EXPECT_TRUE(state.ApplyTypedValue(2, "16"));
  EXPECT_EQ(state.GetColor(), MakeColour(255, 0, 16));
  EXPECT_EQ(state.BoxX, 137);  // typed values leave the box markers
  // An alpha value moves the alpha marker too: 0 puts BarA at 0.
  EXPECT_TRUE(state.ApplyTypedValue(AlphaTag, "0"));
  EXPECT_EQ(state.RGBAlpha, 0);
  EXPECT_EQ(state.BarA, 0);
}

TEST(PickerState, BoxBitmapFollowsHueOnlyWhenItChanges) {
  PickerState state;
  state.SetColor(MakeColour(0, 0, 255), 255, false);
  state.PaintBoxBitmap();
  EXPECT_EQ(state.LastHue, 240);
  EXPECT_EQ(state.HBoxBmp.At(137, 0), MakeColour(0, 0, 255));
  // The pixel is overwritten by hand to detect a repaint: a second call with the same hue leaves
  // it.
  state.HBoxBmp.Set(137, 0, 1);
  state.PaintBoxBitmap();  // same hue: not recomputed
  EXPECT_EQ(state.HBoxBmp.At(137, 0), 1u);
  const Colour gap = state.HBoxBmp.At(34, 34);
  // Turning DoVar on repaints even with an unchanged hue.
  state.DoVar = true;
  state.PaintBoxBitmap();
  EXPECT_EQ(state.HBoxBmp.At(10, 10), MakeColour(255, 255, 255));
  EXPECT_EQ(state.HBoxBmp.At(34, 34), gap) << "a gap keeps the old box";
}

}  // namespace
}  // namespace orbisk
