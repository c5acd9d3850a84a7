// Vector files write coordinates to a thousandth; the quick road must print
// what the exact conversion prints, ties (to even) included.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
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
      // Exact ties of the integer road (to even), both signs; near-ties.
      {-0.1875, "-0.188"}, {1.0625, "1.062"},  {-2.0625, "-2.062"},  {0.03125, "0.031"},
      {0.9995, "1"},      {-0.9995, "-1"},     {123.4565, "123.457"}, {65535.0005, "65535.001"},
      {-4096.0015, "-4096.002"},               {12345678.9, "12345678.9"},
      // Below a two-thousandth, subnormals, and the sign of what rounds to 0.
      {0.00048828125, "0"}, {0.0009765625, "0.001"}, {1e-7, "0"}, {5e-324, "0"}, {-5e-324, "0"},
      // Both sides of 10^15, where the integer road ends.
      {999999999999999.9, "999999999999999.875"}, {-999999999999999.9, "-999999999999999.875"},
      {1e15, "1000000000000000"}, {-1e15 - 0.5, "-1000000000000000.5"},
      {4503599627370495.5, "4503599627370495.5"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {std::numeric_limits<double>::infinity(), "inf"},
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

// Paths are written through a small buffer; what comes out must be what
// appending each piece gives, however the pieces fall on the buffer's edge
// and whichever road (quick or exact) each number takes.
TEST(ShortNumber, GatheredTextIsTheAppendedText) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> near(-1500, 1500);
  const std::string longOperator(700, 'x');
  std::string gathered = "head ", appended = "head ";
  {
    ShortText text(gathered);
    for (int k = 0; k < 5000; ++k) {
      const double value = k % 97 == 0 ? 3e20 : k % 89 == 0 ? -1e15 : near(random);
      text.Number(value);
      AppendShortNumber(appended, value);
      const std::string_view op = k % 501 == 0 ? std::string_view(longOperator)
                                  : k % 3 == 0 ? std::string_view(" c\n")
                                               : std::string_view(" ");
      text.Put(op);
      appended += op;
    }
  }
  EXPECT_EQ(gathered, appended);
}

}  // namespace
}  // namespace orbisk
