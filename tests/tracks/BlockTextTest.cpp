/*
 * Tests the text helpers the track readers share. BlockLines splits a block at '|' into trimmed,
 * non-empty lines, and SplitKeyValue with LowerKey splits and folds keys. ListItems walks
 * divider-separated items, and ReadNumberList and ReadItemNumber read numbers leniently.
 * NumberItems, which reads numbers straight from a list, is checked against ListItems with
 * ReadItemNumber bit for bit. AppendFixed3 prints three decimals.
 */
#include "tracks/BlockText.h"
#include "tracks/TrackTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orbisk {
namespace {

// Each view points into `list`, so it is copied into a string before the next line is read.
std::vector<std::string> LinesOf(std::string_view list) {
  std::vector<std::string> out;
  BlockLines lines(list);
  std::string_view line;
  while (lines.Next(line)) out.emplace_back(line);
  return out;
}

using test::ItemsOf;

TEST(BlockText, LinesAreTrimmedAndEmptyOnesSkipped) {
  using V = std::vector<std::string>;
  EXPECT_EQ(LinesOf("ydata=1;2||//|"), (V{"ydata=1;2", "//"}));
  // Blanks, tabs and "\r\n" are trimmed, so the middle line is empty and skipped.
  EXPECT_EQ(LinesOf("  a = b \t|\r\n|x"), (V{"a = b", "x"}));
  EXPECT_EQ(LinesOf(""), V{});
  EXPECT_EQ(LinesOf("|||"), V{});
}

TEST(BlockText, KeyValueSplitsAtFirstEqualsSign) {
  struct Case {
    std::string_view line, key, value;
  } cases[] = {
      {"type=y,error", "type", "y,error"},
      {"a=b=c", "a", "b=c"},
      {"21,7,Bar1", "21,7,Bar1", ""},
      {"key=", "key", ""},
      {"=v", "", "v"},
      {"Key = V", "Key ", " V"},  // not trimmed: blanks make the key unknown
  };
  for (const Case& c : cases) {
    const KeyValue kv = SplitKeyValue(c.line);
    EXPECT_EQ(kv.Key, c.key) << c.line;
    EXPECT_EQ(kv.Value, c.value) << c.line;
  }
  std::string buffer;
  EXPECT_EQ(LowerKey("YData2", buffer), "ydata2");
  EXPECT_EQ(LowerKey("Ä", buffer), "Ä");  // only A-Z change
}

TEST(BlockText, ListItemsKeepEmptyMiddleItemsAndDropTrailingDivider) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ItemsOf("1;;2"), (V{"1", "", "2"}));
  EXPECT_EQ(ItemsOf("1;2;"), (V{"1", "2"}));
  EXPECT_EQ(ItemsOf(";"), (V{""}));
  EXPECT_EQ(ItemsOf(""), V{});
  // The divider is given as ",", unlike the ';' lists above.
  ListItems fields("5,red,,name,with,commas", ",");
  std::string_view item;
  ASSERT_TRUE(fields.Next(item));
  ASSERT_TRUE(fields.Next(item));
  EXPECT_EQ(item, "red");
  // After reading "5" and "red", Rest begins at the divider that follows "red".
  EXPECT_EQ(fields.Rest(), ",name,with,commas");
}

TEST(BlockText, NumberListsReadLenientlyAndNeverOverflow) {
  // "x" and an empty item both read as 0, and the trailing ';' adds no item.
  EXPECT_EQ(ReadNumberList(" 2; 1;-3.5;x;;1e2;"),
            (std::vector<float>{2, 1, -3.5f, 0, 0, 100}));
  // Exponents too large for a float still give finite values that keep their sign.
  const std::vector<float> huge = ReadNumberList("1e999;-1e999");
  ASSERT_EQ(huge.size(), 2u);
  EXPECT_TRUE(std::isfinite(huge[0]) && huge[0] > 0);
  EXPECT_TRUE(std::isfinite(huge[1]) && huge[1] < 0);
}

// Plain decimals are read straight from the list, their item's end found
// as the number's end; every list must still give what its items give one
// by one, bit for bit.
TEST(BlockText, NumberItemsGiveWhatTheItemsGive) {
  const char* lists[] = {
      "1;2;3", "1;;2", "1;2;", ";", ";;1", "", " 1 ; 2", "1e3;2", "-0;+5;-0.000",
      "1.5.2;3", "abc;4", "1..2;3", "2.5e;3", ".;-;+;", "12345678901234567890;1",
      "0000000000000000001.5;2", "0.0000000000000001;7", "999999999999999;1000000000000000",
      "1e999;-1e999", "0.8534;-0.3307;362;10364", "7", "-2.25", "3;x", "4\n5;6",
  };
  for (const char* list : lists) {
    std::vector<float> expected, got;
    ListItems items(list);
    std::string_view item;
    while (items.Next(item)) expected.push_back(ReadItemNumber(item));
    NumberItems numbers(list);
    float value = 0;
    while (numbers.Next(value)) got.push_back(value);
    ASSERT_EQ(got.size(), expected.size()) << list;
    for (std::size_t k = 0; k < got.size(); ++k) {
      // Compared apart because -0 equals 0, so only signbit shows whether "-0" kept its sign.
      EXPECT_EQ(std::signbit(got[k]), std::signbit(expected[k])) << list << " " << k;
      EXPECT_EQ(got[k], expected[k]) << list << " " << k;
    }
  }
}

TEST(BlockText, FixedThreeDecimals) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{42.125, "42.125"}, {3, "3.000"}, {-7.5, "-7.500"}, {1234567.0, "1234567.000"}};
  for (const Case& c : cases) {
    std::string out;
    AppendFixed3(out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

}  // namespace
}  // namespace orbisk
