/*
 * Checks the text helpers that read and write table numbers. ReadTableNumber accepts a field only
 * when it reads to its end as a decimal float. StatisticText writes five decimals, and
 * GeneralNumberText writes the float's value with fifteen significant digits, switching to an E
 * exponent for very large or very small magnitudes.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "import/TableText.h"

namespace orbisk {
namespace {

TEST(ReadTableNumberTest, OnlyFieldsReadToTheirEndAreNumbers) {
  struct Case {
    const char* Field;
    bool Valid;
    float Value;
  };
  // Leading spaces are allowed but trailing ones are not. Comma decimals, inf, nan and hex are
  // refused, and an out-of-range exponent is held to FLT_MAX.
  const Case cases[] = {
      {"1", true, 1},       {"  -2.5", true, -2.5f}, {"+3e2", true, 300},  {"4E-1", true, 0.4f},
      {".5", true, 0.5f},   {"6.", true, 6},         {"1e999", true, FLT_MAX},
      {"", false, 0},       {"-", false, 0},         {"1,5", false, 0},   {"7 ", false, 0},
      {"abc", false, 0},    {"1e", false, 0},        {"1e+", false, 0},   {".", false, 0},
      {"inf", false, 0},    {"nan", false, 0},       {"0x10", false, 0},  {"1\t", false, 0},
  };
  for (const Case& c : cases) {
    // The value is checked only for valid fields.
    float value = -12345;
    EXPECT_EQ(ReadTableNumber(c.Field, value), c.Valid) << c.Field;
    if (c.Valid) EXPECT_EQ(value, c.Value) << c.Field;
  }
}

TEST(NumberTextTest, StatisticsHaveFiveDecimals) {
  EXPECT_EQ(StatisticText(3.5f), "3.50000");
  EXPECT_EQ(StatisticText(-0.25f), "-0.25000");
  EXPECT_EQ(StatisticText(1.0e10f), "10000000000.00000");
  // Anything below half the last decimal rounds to zero.
  EXPECT_EQ(StatisticText(0.000004f), "0.00000");
}

TEST(NumberTextTest, GeneralFormHasFifteenDigitsAndAPoint) {
  EXPECT_EQ(GeneralNumberText(0.1f), "0.100000001490116");
  EXPECT_EQ(GeneralNumberText(4.0f), "4");
  EXPECT_EQ(GeneralNumberText(0.0f), "0");
  EXPECT_EQ(GeneralNumberText(-1000000000.0f), "-1000000000");
  EXPECT_EQ(GeneralNumberText(2.5e-5f), "0.0000249999993684469");
  // 1e15f holds 999999986991104, still fifteen digits, while the sixteen-digit 1125899906842624
  // takes an exponent.
  EXPECT_EQ(GeneralNumberText(1e15f), "999999986991104");
  EXPECT_EQ(GeneralNumberText(1125899906842624.0f), "1.12589990684262E15");
  EXPECT_EQ(GeneralNumberText(0.00000762939453125f), "7.62939453125E-6");
  EXPECT_EQ(GeneralNumberText(-FLT_MAX), "-3.40282346638529E38");
}

}  // namespace
}  // namespace orbisk
