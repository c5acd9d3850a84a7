/*
 * Covers the text the picker shows and copies: rgb() and html forms, hex bytes, and the text of
 * one favourite. It also covers parsing a typed channel, which must be a whole number from 0 to
 * 255, and the comma-separated line that stores the favourite slots, read back field by field into
 * slots, skipping bad fields.
 */
#include <gtest/gtest.h>

#include "colorpicker/PickerText.h"

namespace orbisk {
namespace {

TEST(PickerText, CopyTexts) {
  EXPECT_EQ(RgbCopyText("10", "20", "30"), "rgb(10,20,30)");
  EXPECT_EQ(HtmlCopyText(HexByte(10), HexByte(20), HexByte(30)), "color=\"#0A141E\"");
  EXPECT_EQ(HtmlCopyText("01", "02", "03"), "color=\"#010203\"");
  EXPECT_EQ(FavouriteCopyText(MakeColour(1, 2, 3)), "RGB(1,2,3)");
  EXPECT_EQ(HexByte(255), "FF");
  EXPECT_EQ(HexByte(0), "00");
}

TEST(PickerText, TypedChannelMustBeAWholeByte) {
  const struct {
    const char* Text;
    int Expected;  // -1: ignored
  } cases[] = {{"0", 0},    {"255", 255}, {" 17 ", 17}, {"+5", 5},  {"256", -1}, {"300", -1},
               {"-1", -1},  {"", -1},     {"12a", -1},  {"1.5", -1}, {"FF", -1},
               {"99999999999999999999", -1}};
  for (const auto& c : cases) {
    std::optional<int> value = ReadChannelText(c.Text);
    EXPECT_EQ(value.value_or(-1), c.Expected) << c.Text;
  }
}

TEST(PickerText, CustomColorsRoundTrip) {
  Favourites slots;
  slots.fill(ButtonFaceColour);
  slots[0] = MakeColour(1, 2, 3);
  slots[26] = MakeColour(255, 255, 255);
  std::string text = FormatCustomColors(slots);
  // Every slot is written followed by a comma; 197121 is 1 + 2*256 + 3*65536, so red sits in the
  // lowest byte, and the last slot, white, is 16777215.
  EXPECT_EQ(text.substr(0, 19), "197121,-2147483633,");
  EXPECT_EQ(text.substr(text.size() - 9), "16777215,");

  Favourites read;
  read.fill(0);
  ReadCustomColors(text, read);
  EXPECT_EQ(read, slots);
}

TEST(PickerText, CustomColorsKeepSlotsOfEmptyOrBadFields) {
  Favourites slots;
  slots.fill(7);
  // A field that parses is kept as its 32-bit pattern, so -1 becomes 0xFFFFFFFF; a slot past the
  // last field keeps its old value.
  ReadCustomColors("5,,x,-1,9999999999,6", slots);
  EXPECT_EQ(slots[0], 5u);
  EXPECT_EQ(slots[1], 7u);  // empty
  EXPECT_EQ(slots[2], 7u);  // not a number
  EXPECT_EQ(slots[3], 0xFFFFFFFFu);
  EXPECT_EQ(slots[4], 7u);  // beyond 32 bits
  EXPECT_EQ(slots[5], 6u);
  EXPECT_EQ(slots[6], 7u);

  // More fields than slots: the rest is ignored.
  std::string many;
  for (int i = 0; i < 40; ++i) many += "3,";
  ReadCustomColors(many, slots);
  EXPECT_EQ(slots[26], 3u);
}

}  // namespace
}  // namespace orbisk
