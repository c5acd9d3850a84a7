#include "platform/qt/ShortNumber.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace orbisk {
namespace {

constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Texts of 0..999, written four bytes at a time and cut to their size: most
// coordinates have a whole part under 1000 and three decimals, and choosing
// among lengths by branches cost more than the digits.
struct SmallText {
  char Text[4];
  unsigned char Size;
};

// The whole numbers 0..999.
constexpr auto Wholes = [] {
  std::array<SmallText, 1000> texts{};
  for (int n = 0; n < 1000; ++n) {
    const int size = n >= 100 ? 3 : n >= 10 ? 2 : 1;
    for (int k = 0, v = n; k < size; ++k, v /= 10) texts[n].Text[size - 1 - k] = static_cast<char>('0' + v % 10);
    texts[n].Size = static_cast<unsigned char>(size);
  }
  return texts;
}();

// Thousandths 0..999 as ".5", ".25", ".125", trailing zeros dropped; 0 as nothing.
constexpr auto Parts = [] {
  std::array<SmallText, 1000> texts{};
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

char* PutSmall(char* at, const SmallText& text) {
  std::memcpy(at, text.Text, 4);
  return at + text.Size;
}

// The size of `value` times 1000, rounded to an integer with ties to even,
// worked out from the double's bits: exact, as the decimal conversion is,
// with no change of the x87 rounding mode per number. `value` fits.
std::uint64_t Thousandths(double value) {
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

char* WriteWhole(char* at, std::uint64_t whole) {
  int digits = 1;
  for (std::uint64_t power = 10; digits < 19 && whole >= power; power *= 10) ++digits;
  char* const end = at + digits;
  char* p = end;
  for (; whole >= 100; whole /= 100) {
    p -= 2;
    std::memcpy(p, Pairs + 2 * (whole % 100), 2);
  }
  if (whole >= 10) std::memcpy(p - 2, Pairs + 2 * whole, 2);
  else p[-1] = static_cast<char>('0' + whole);
  return end;
}

}  // namespace

char* WriteShortNumber(char* at, double value) {
  const std::uint64_t thousandths = Thousandths(value);
  if (std::signbit(value) && thousandths != 0) *at++ = '-';
  const std::uint64_t whole = thousandths / 1000;
  at = whole < 1000 ? PutSmall(at, Wholes[whole]) : WriteWhole(at, whole);
  return PutSmall(at, Parts[thousandths % 1000]);
}

void AppendShortNumber(std::string& out, double value) {
  if (ShortNumberFits(value)) {
    char text[ShortNumberRoom];
    out.append(text, WriteShortNumber(text, value));
    return;
  }
  char digits[400];
  auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  out.append(digits, end);
}

}  // namespace orbisk
