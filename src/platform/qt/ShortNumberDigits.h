#pragma once
// The pieces of WriteShortNumber, inline: a PDF of 10^7 markers writes 10^8
// numbers (ten values per ellipse), and calls cost as much as the digits.
#include <array>
#include <cstdint>
#include <cstring>

namespace orbisk {

// Texts of 0..999, written four bytes at a time and cut to their size: most
// coordinates have a whole part under 1000 and three decimals, and choosing
// among lengths by branches cost more than the digits.
struct DigitsText {
  char Text[4];
  unsigned char Size;
};

// The whole numbers 0..999.
inline constexpr auto WholeDigits = [] {
  std::array<DigitsText, 1000> texts{};
  for (int n = 0; n < 1000; ++n) {
    const int size = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    for (int k = 0, v = n; k < size; ++k, v /= 10)
      texts[n].Text[size - 1 - k] = static_cast<char>('0' + v % 10);
    texts[n].Size = static_cast<unsigned char>(size);
  }
  return texts;
}();

// Thousandths 0..999 as ".5", ".25", ".125", trailing zeros dropped; 0 as nothing.
inline constexpr auto ThousandthDigits = [] {
  std::array<DigitsText, 1000> texts{};
  for (int n = 1; n < 1000; ++n) {
    int size = 4;
    for (int v = n; v % 10 == 0; v /= 10) --size;
    const char digits[4] = {'.', static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                            static_cast<char>('0' + n % 10)};
    for (int k = 0; k < size; ++k) texts[n].Text[k] = digits[k];
    texts[n].Size = static_cast<unsigned char>(size);
  }
  return texts;
}();

inline char* PutDigits(char* at, const DigitsText& text) {
  std::memcpy(at, text.Text, 4);
  return at + text.Size;
}

// The size of `value` times 1000, rounded to an integer with ties to even,
// worked out from the double's bits: exact, as the decimal conversion is,
// with no change of the x87 rounding mode per number. `value` fits.
inline std::uint64_t ThousandthsOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  // value = mantissa / 2^shift; under 10^15 < 2^50 makes shift at least 3.
  int shift = 1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    shift = 1075 - biased;
  }
  if (shift >= 64) return 0;  // under a two-thousandth
  const std::uint64_t product = mantissa * 1000;  // under 2^63
  std::uint64_t whole = product >> shift;
  const std::uint64_t rest = product & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  // Up when past the half, or at it with an odd whole (ties to even), without
  // a branch: which it is changes from number to number.
  return whole + (rest + (whole & 1) > half);
}

// Writes `whole` (any size) at `at`; returns the end.
char* WriteWholeNumber(char* at, std::uint64_t whole);

}  // namespace orbisk
