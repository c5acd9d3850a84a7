/*
 * Formats doubles as script text by rounding them to 15 significant digits through std::to_chars,
 * which ignores the locale, then choosing fixed or E notation by the decimal exponent.
 */
#include "model/NumberText.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace orbisk {
namespace {

constexpr int Digits = 15;

// The significant digits (without trailing zeros) and the decimal exponent
// of a finite, non-zero value rounded to 15 digits: value = 0.d1d2.. * 10^(exp+1).
struct Decimal {
  char Digit[Digits];
  int Count = 0;
  int Exponent = 0;
};

// Example: 1234.5 prints as 1.23450000000000e+03, giving digits 123450000000000 and exponent 3,
// trimmed to 12345; a '+' is skipped because from_chars does not accept one.
Decimal ToDecimal(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                    Digits - 1);
  Decimal d;
  const char* p = text;
  for (; p < result.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.Digit[d.Count++] = *p;
  std::from_chars(p + 1 + (p[1] == '+'), result.ptr, d.Exponent);
  while (d.Count > 1 && d.Digit[d.Count - 1] == '0') --d.Count;
  return d;
}

void AppendFixed(std::string& out, const Decimal& d) {
  // Example: digits 12 with exponent -4 give 0.00012, three zeros after the point.
  if (d.Exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-d.Exponent - 1), '0').append(d.Digit, d.Count);
    return;
  }
  const int whole = d.Exponent + 1;
  if (d.Count <= whole) {
    out.append(d.Digit, d.Count).append(static_cast<std::size_t>(whole - d.Count), '0');
    return;
  }
  out.append(d.Digit, whole).append(".").append(d.Digit + whole, d.Count - whole);
}

void AppendScientific(std::string& out, const Decimal& d) {
  out.push_back(d.Digit[0]);
  if (d.Count > 1) out.append(".").append(d.Digit + 1, d.Count - 1);
  out.append("E").append(std::to_string(d.Exponent));
}

}  // namespace

void AppendNumberText(std::string& out, double value) {
  if (std::isnan(value)) value = 0.0;
  if (std::isinf(value)) value = value > 0 ? FLT_MAX : -FLT_MAX;
  if (value == 0.0) {  // -0 as well
    out.push_back('0');
    return;
  }
  if (value < 0) out.push_back('-');
  const Decimal d = ToDecimal(std::fabs(value));
  // Exponent 14 (15 integer digits) is the last fixed case and -5 (0.00001) the smallest; 1.5e-7
  // has exponent -7 and is written 1.5E-7.
  if (d.Exponent < Digits && d.Exponent >= -5) AppendFixed(out, d);
  else AppendScientific(out, d);
}

std::string NumberText(double value) {
  std::string out;
  AppendNumberText(out, value);
  return out;
}

}  // namespace orbisk
