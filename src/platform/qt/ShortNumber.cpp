#include "platform/qt/ShortNumber.h"

#include <charconv>
#include <cstdint>

namespace orbisk {
namespace {

constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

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
  if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  return whole;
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
  at = WriteWhole(at, thousandths / 1000);
  const auto part = static_cast<unsigned>(thousandths % 1000);
  if (part == 0) return at;
  at[0] = '.';
  std::memcpy(at + 1, Pairs + 2 * (part / 10), 2);
  at[3] = static_cast<char>('0' + part % 10);
  return at + (part % 100 == 0 ? 2 : part % 10 == 0 ? 3 : 4);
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
