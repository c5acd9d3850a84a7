// Vector files write coordinates to a thousandth; the quick road must print
// what the exact conversion prints, ties (to even) included.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "platform/qt/VectorCanvas.h"

namespace orbisk {
namespace {

std::string Short(double value) {
  std::string out;
  AppendShortNumber(out, value);
  return out;
}

// The exact conversion, trailing zeros dropped, "-0" as "0".
std::string Exact(double value) {
  char digits[400];
  auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  const std::string text(digits, end);
  return text == "-0" ? "0" : text;
}

TEST(ShortNumber, ThousandthsAsTheExactConversionPrintsThem) {
  const std::pair<double, const char*> cases[] = {
      {0, "0"},           {-0.0, "0"},         {12, "12"},           {-7, "-7"},
      {1.5, "1.5"},       {-1.5, "-1.5"},      {0.0625, "0.062"},    {0.1875, "0.188"},
      {-0.0625, "-0.062"}, {2.0625, "2.062"},  {0.0005, "0.001"},    {-0.0001, "0"},
      {2.0001, "2"},      {-2.9999, "-3"},     {999.9996, "1000"},   {0.123456, "0.123"},
      {123456789012.5, "123456789012.5"},      {1e15 + 0.5, "1000000000000000.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Short(value), text) << value;
}

TEST(ShortNumber, ManyValuesPrintAsTheExactConversion) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> near(-2000, 2000);
  std::uniform_real_distribution<double> far(-1e15, 1e15);
  for (int k = 0; k < 300000; ++k) {
    double value = k % 3 == 0 ? far(random) : near(random);
    // Halves of a thousandth (ties when exact) and their neighbours.
    if (k % 5 == 1) value = std::round(value * 2000) / 2000;
    if (k % 5 == 2) value = std::nextafter(std::round(value * 2000) / 2000, k % 2 ? 1e300 : -1e300);
    if (k % 5 == 3) value = std::round(value * 16) / 16;
    if (k % 7 == 0) value *= 1e-6;
    if (value == std::trunc(value)) continue;  // written as integers
    ASSERT_EQ(Short(value), Exact(value)) << value;
  }
}

}  // namespace
}  // namespace orbisk
