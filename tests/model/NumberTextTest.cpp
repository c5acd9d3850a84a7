/*
 * Checks NumberText, which writes a double with at most 15 significant digits, no trailing zeros
 * and a dot as the point. It uses E notation only from 1E15 up or below 0.00001; NaN writes 0 and
 * infinities write the largest float.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <locale>

#include "model/NumberText.h"
#include "model/ScriptText.h"

namespace orbisk {
namespace {

TEST(NumberText, FifteenDigitsWithoutTrailingZerosOrNeedlessExponent) {
  // Float literals widen to double, so 0.1f shows its exact value 0.100000001490116, not 0.1.
  const std::pair<double, const char*> cases[] = {
      {100.0f, "100"},
      {33.333332f, "33.3333320617676"},
      {359.99f, "359.989990234375"},
      {0.1f, "0.100000001490116"},
      {-2.5, "-2.5"},
      {0.0, "0"},
      {-0.0, "0"},
      {1000, "1000"},
      {3070094703.0f, "3070094592"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.9, "1E15"},
      {1e20, "1E20"},
      {-1.25e16, "-1.25E16"},
      {0.00001, "0.00001"},
      {0.000123, "0.000123"},
      {0.000001, "1E-6"},
      {-1.5e-7, "-1.5E-7"},
      {FLT_MAX, "3.40282346638529E38"},
      {std::nan(""), "0"},
      {-INFINITY, "-3.40282346638529E38"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << text;
}

// What is written reads back to the same float.
TEST(NumberText, FloatsReadBackExactly) {
  const float values[] = {33.333332f, 359.99f, 0.1f, -7.0e-6f, 1.0e-30f, 3.0e38f, 16777217.0f, 1.17549435e-38f};
  for (const float v : values) EXPECT_EQ(ToFloat(ReadNumber(NumberText(v))), v) << NumberText(v);
}

struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(NumberText, TheDecimalPointIsADotWhateverTheLocale) {
  // The old global locale is restored before the check so a failure cannot leave commas for later
  // tests; the locale owns the new facet.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  const std::string text = NumberText(2.5);
  std::locale::global(before);
  EXPECT_EQ(text, "2.5");
}

}  // namespace
}  // namespace orbisk
