/*
 * Prints whole numbers two digits at a time from a table of pairs, and gives AppendShortNumber a
 * slow road for values too large for WriteShortNumber: the exact fixed conversion to three
 * decimals, trimmed to the same form.
 */
#include "platform/qt/ShortNumber.h"

#include <charconv>
#include <cstdint>
#include <cstring>

namespace orbisk {
namespace {

constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

char* WriteWholeNumber(char* at, std::uint64_t whole) {
  int digits = 1;
  // Counts the digits first so the text can be written from its end backwards; 12345 gives 5
  // digits, then the pairs 45 and 23, then the lone 1.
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

void AppendShortNumber(std::string& out, double value) {
  if (ShortNumberFits(value)) {
    char text[ShortNumberRoom];
    out.append(text, WriteShortNumber(text, value));
    return;
  }
  // The largest double has 309 whole digits, so 400 bytes hold its fixed text with sign and three
  // decimals.
  char digits[400];
  auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  out.append(digits, end);
}

}  // namespace orbisk
