#include "model/ScriptText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

namespace orbisk {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::int32_t Saturate(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Skips blanks and reads an optional sign; returns true for "-".
bool ReadSign(std::string_view text, std::size_t& i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) return text[i++] == '-';
  return false;
}

// Digits accumulate in 64 bits and stop growing once past the int32 range,
// so long digit runs never overflow.
constexpr std::int64_t Ceiling = std::int64_t{1} << 40;

constexpr double Pow10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits from `p` on (up to `end`) into `mantissa` (modulo 2^64);
// returns where they stop.
const char* ReadDigits(const char* p, const char* end, std::uint64_t& mantissa) {
  for (; p < end && IsDigit(*p); ++p) mantissa = mantissa * 10 + (*p - '0');
  return p;
}

// ReadPlainNumber's digits one at a time, for numbers of more than 15
// digits: leading zeros do not count, so some of them still qualify.
bool ReadLongPlainDecimal(std::string_view text, std::size_t i, bool negative, double& value,
                          std::size_t& used) {
  std::int64_t mantissa = 0;
  int fraction = -1;  // digits after the point; -1 before it
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      mantissa = mantissa * 10 + (c - '0');
      if (mantissa >= 1000000000000000) return false;
      if (fraction >= 0 && ++fraction > 15) return false;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else {
      break;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) return false;
  value = static_cast<double>(mantissa) / Pow10[fraction < 0 ? 0 : fraction];
  if (negative) value = -value;
  used = i;
  return true;
}

}  // namespace

// The digits and the power of ten are exact doubles, so one division rounds
// exactly as the full conversion does, many times faster. Long point lists
// are made of such numbers.
bool ReadPlainNumber(std::string_view text, double& value, std::size_t& used) {
  std::size_t i = 0;
  const bool negative = ReadSign(text, i);
  const char* const first = text.data() + i;
  const char* const end = text.data() + text.size();
  std::uint64_t mantissa = 0;
  const char* p = ReadDigits(first, end, mantissa);
  std::ptrdiff_t digits = p - first, fraction = 0;
  if (p < end && *p == '.') {
    const char* const point = p;
    p = ReadDigits(p + 1, end, mantissa);
    fraction = p - point - 1;
    digits += fraction;
  }
  if (digits == 0 || (p < end && (*p == 'e' || *p == 'E'))) return false;
  // More digits could overflow the mantissa (or all but a few be leading
  // zeros): read them one at a time.
  if (digits > 15) return ReadLongPlainDecimal(text, i, negative, value, used);
  value = static_cast<double>(mantissa) / Pow10[fraction];
  if (negative) value = -value;
  used = static_cast<std::size_t>(p - text.data());
  return true;
}

std::string_view GetArgument(std::string_view& hs, std::string_view divider) {
  const std::size_t at = divider.empty() ? std::string_view::npos : hs.find(divider);
  if (at == std::string_view::npos) {
    const std::string_view all = hs;
    hs = std::string_view();
    return all;
  }
  const std::string_view before = hs.substr(0, at);
  hs.remove_prefix(at + divider.size());
  return before;
}

std::string_view GetListLine(std::string_view& hs) {
  // Both searches go a window at a time, so that neither runs far past the
  // other's find: a list of a million lines stays linear.
  constexpr std::size_t Window = 4096;
  std::size_t at = hs.size();
  for (std::size_t from = 0; from < hs.size() && at == hs.size(); from += Window) {
    const std::string_view window = hs.substr(from, Window);
    const std::size_t found = std::min(window.find('|'), window.find('\n'));
    if (found != std::string_view::npos) at = from + found;
  }
  const std::string_view before = hs.substr(0, at);
  hs = at < hs.size() ? hs.substr(at + 1) : std::string_view();
  return before;
}

std::string_view GetListItem(std::string_view& hs, char divider) {
  int depth = 0;
  for (std::size_t i = 0; i < hs.size(); ++i) {
    const char c = hs[i];
    if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (c == divider && depth == 0) {
      const std::string_view before = hs.substr(0, i);
      hs.remove_prefix(i + 1);
      return before;
    }
  }
  const std::string_view all = hs;
  hs = std::string_view();
  return all;
}

std::int32_t ReadInt(std::string_view text) {
  std::size_t i = 0;
  const bool negative = ReadSign(text, i);
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = base == 16 ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (d < 0) break;
    if (value < Ceiling) value = value * base + d;
  }
  return Saturate(negative ? -value : value);
}

double ReadNumber(std::string_view text) {
  double value = 0.0;
  std::size_t used = 0;
  if (ReadPlainNumber(text, value, used)) return value;
  std::size_t i = 0;
  const bool negative = ReadSign(text, i);
  const std::size_t start = i;
  std::size_t intDigits = 0, leadingZeros = 0, fractionZeros = 0;
  bool seenNonZero = false, any = false;
  while (i < text.size() && IsDigit(text[i])) {
    if (text[i] != '0') seenNonZero = true;
    if (seenNonZero) ++intDigits; else ++leadingZeros;
    ++i;
    any = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      if (text[i] != '0') seenNonZero = true;
      if (!seenNonZero) ++fractionZeros;
      ++i;
      any = true;
    }
  }
  if (!any) return 0.0;
  std::size_t end = i;
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    if (j < text.size() && IsDigit(text[j])) {
      for (; j < text.size() && IsDigit(text[j]); ++j)
        if (exponent < Ceiling) exponent = exponent * 10 + (text[j] - '0');
      if (expNegative) exponent = -exponent;
      end = j;
    }
  }
  const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Decide between overflow and underflow from the decimal magnitude.
    const std::int64_t magnitude =
        (intDigits > 0 ? static_cast<std::int64_t>(intDigits)
                       : -static_cast<std::int64_t>(fractionZeros)) + exponent;
    value = (seenNonZero && magnitude > 0) ? std::numeric_limits<double>::max() : 0.0;
  } else if (ec != std::errc()) {
    value = 0.0;
  }
  (void)leadingZeros;
  if (value > FLT_MAX) value = FLT_MAX;
  return negative ? -value : value;
}

void LowerAsciiInPlace(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  LowerAsciiInPlace(out);
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= 0x20) ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= 0x20) --e;
  return text.substr(b, e - b);
}

std::int32_t RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  // Adding and taking away 1.5 * 2^52 leaves the nearest integer, halves to
  // even, as nearbyint does in the default rounding mode, without its
  // library call: drawing rounds every outline point through here.
  constexpr double Shift = 6755399441055744.0;
  return static_cast<std::int32_t>((value + Shift) - Shift);
}

float ToFloat(double value) {
  if (std::isnan(value)) return 0.0f;
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace orbisk
