/*
 * Checks the script text readers. GetArgument and GetListItem cut the next piece off a string_view
 * they advance, and ReadInt and ReadNumber read a number from the front of a text and ignore what
 * follows. RoundToInt, LowerAscii and TrimBlanks handle the small conversions. The readers are
 * lenient: bad text gives 0 or the part read so far, and values past the range saturate instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>

#include "model/ScriptText.h"

namespace orbisk {
namespace {

// A do-while, so an empty text still yields one piece. A trailing divider leaves an empty rest,
// which ends the loop, so " x || y ||" gives two pieces, not three.
std::vector<std::string> Pieces(std::string_view text, std::string_view divider) {
  std::vector<std::string> out;
  do {
    out.emplace_back(GetArgument(text, divider));
  } while (!text.empty());
  return out;
}

// The view is advanced past the divider; when no divider is found, or the divider is empty, the
// whole text is returned and the view emptied.
TEST(GetArgumentTest, SplitsAtFirstDivider) {
  std::string_view hs = "a,b,c";
  EXPECT_EQ(GetArgument(hs, ","), "a");
  EXPECT_EQ(hs, "b,c");
  std::string_view none = "abc";
  EXPECT_EQ(GetArgument(none, ";"), "abc");
  EXPECT_TRUE(none.empty());
  std::string_view emptyDivider = "a,b";
  EXPECT_EQ(GetArgument(emptyDivider, ""), "a,b");
  EXPECT_TRUE(emptyDivider.empty());
}

TEST(GetListItemTest, DividersInsideBracketsDoNotSplit) {
  std::string_view hs = "green,rgb(1,2,3),,red)x,y";
  EXPECT_EQ(GetListItem(hs, ','), "green");
  EXPECT_EQ(GetListItem(hs, ','), "rgb(1,2,3)");
  EXPECT_EQ(GetListItem(hs, ','), "");
  EXPECT_EQ(GetListItem(hs, ','), "red)x");  // a stray ")" opens nothing
  EXPECT_EQ(GetListItem(hs, ','), "y");
  EXPECT_TRUE(hs.empty());
  std::string_view open = "rgb(1,2";
  EXPECT_EQ(GetListItem(open, ','), "rgb(1,2");
  EXPECT_TRUE(open.empty());
}

TEST(GetArgumentTest, LoopVisitsEveryPieceIncludingEmptyOnes) {
  EXPECT_EQ(Pieces("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Pieces(" x || y ||", "||"), (std::vector<std::string>{" x ", " y "}));
  EXPECT_EQ(Pieces("abc", ","), (std::vector<std::string>{"abc"}));
}

struct IntCase {
  const char* Text;
  std::int32_t Expected;
};

// Reading stops at the first character that is not a digit, after optional blanks, a sign and a $,
// x or 0x hex prefix. No digits give 0, and values that are too large clamp to the int32 range.
TEST(ReadIntTest, ReadsLeniently) {
  const IntCase cases[] = {
      {"12", 12},         {"  -7", -7},       {"+3", 3},          {"10.5", 10},
      {"12;", 12},        {"", 0},            {"abc", 0},         {"-", 0},
      {"$1F", 31},        {"x10", 16},        {"0X1a", 26},       {"-$10", -16},
      {"0x", 0},          {"007", 7},         {"\t42", 42},       {"1 2", 1},
      {"99999999999", 2147483647},            {"-99999999999", -2147483647 - 1},
      {"123456789012345678901234567890", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadInt(c.Text), c.Expected) << c.Text;
}

struct NumberCase {
  const char* Text;
  double Expected;
};

// Only a dot is a decimal point, so "1,5" reads 1. An e with no digits after it is left unread,
// and an exponent on a zero mantissa gives 0 however large it is.
TEST(ReadNumberTest, ReadsLenientlyWithDotAsPoint) {
  const NumberCase cases[] = {
      {"1.5", 1.5},   {" -2.25", -2.25}, {"+.5", 0.5},   {"5.", 5.0},    {"1e3", 1000.0},
      {"1E-2", 0.01}, {"1e", 1.0},       {"1e+", 1.0},   {"2.5x", 2.5},  {"", 0.0},
      {".", 0.0},     {"-", 0.0},        {"abc", 0.0},   {"1,5", 1.0},   {"3070094703", 3070094703.0},
      {"1e-400", 0.0}, {"0.0000e999999999999", 0.0}, {"1..2", 1.0},  {"2.5e", 2.5},
      {"2.5e0", 2.5}, {"-7.25;8", -7.25}, {"\t+3.5", 3.5}, {"2.5E1", 25.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.Text), c.Expected) << c.Text;
  EXPECT_TRUE(std::signbit(ReadNumber("-0")));
  EXPECT_TRUE(std::signbit(ReadNumber("-0.000")));
}

TEST(ReadNumberTest, SaturatesAtLargestFloat) {
  EXPECT_EQ(ReadNumber("1e400"), FLT_MAX);
  EXPECT_EQ(ReadNumber("-1e39"), -FLT_MAX);
  EXPECT_EQ(ReadNumber(std::string(500, '9')), FLT_MAX);
}

// Short plain decimals take a quicker road than the full conversion; both
// must give the same double, bit for bit, on either side of the 15-digit
// boundary.
TEST(ReadNumberTest, ShortDecimalsReadExactlyAsTheFullConversion) {
  std::vector<std::string> texts = {"0.1", "0.3", "123.456", "999999999999999",
                                    "1000000000000000", "0.000000000000001",
                                    "0.0000000000000001", "123456789.012345",
                                    "1234567890.123456", "5.", ".5", "007.250", "2.675",
                                    // over 15 digits, some of them leading zeros
                                    "0000000000000000001.5", "000000000000000000000",
                                    "12345678901234567890.5", "0.00000000000000000001",
                                    "00000000000000.00000000000000012345"};
  // A fixed seed makes the same 20000 texts on every run. For example, digits "4821", point 2 and
  // k % 17 = 3 give "48.21", since substr stops at the end.
  std::uint64_t state = 12345;
  for (int k = 0; k < 20000; ++k) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto digits = std::to_string(state >> 11);
    const std::size_t point = (state >> 3) % (digits.size() + 1);
    texts.push_back(digits.substr(0, point) + "." + digits.substr(point, k % 17));
  }
  for (const std::string& text : texts) {
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    // from_chars is the reference, clamped as ReadNumber clamps; the negated text checks that the
    // minus changes only the sign.
    if (expected > FLT_MAX) expected = FLT_MAX;
    EXPECT_EQ(ReadNumber(text), expected) << text;
    EXPECT_EQ(ReadNumber("-" + text), -expected) << text;
  }
}

// Ties go to the even neighbour, so 127.5 gives 128 and 2.5 gives 2; out-of-range values clamp and
// NaN gives 0.
TEST(RoundToIntTest, RoundsHalfToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(0.5), 0);
  EXPECT_EQ(RoundToInt(1.5), 2);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(-2.5), -2);
  EXPECT_EQ(RoundToInt(127.5), 128);
  EXPECT_EQ(RoundToInt(1e30), 2147483647);
  EXPECT_EQ(RoundToInt(-1e30), -2147483647 - 1);
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(LowerAsciiTest, ChangesOnlyAtoZ) {
  EXPECT_EQ(LowerAscii("Pen.Color=RGB(1,2,3) \xC3\x84"), "pen.color=rgb(1,2,3) \xC3\x84");
}

TEST(TrimBlanksTest, RemovesBlanksAndControlCharacters) {
  EXPECT_EQ(TrimBlanks(" \t\x01 red \r\n"), "red");
  EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace orbisk
