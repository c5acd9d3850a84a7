/*
 * Turns pasted tab-separated text into lists of fields per segment and per column, each field
 * followed by ';', and formats numbers back to text. FillColumnLists runs WalkFields twice over
 * the same text, first counting bytes and then appending, so both passes must see identical
 * fields. ForEachLine and GetArgument from the header do the splitting. ReadTableNumber checks a
 * field with EndOfNumber before converting it. The two writers give a fixed five-decimal form and
 * a fifteen-digit general form.
 */
#include "import/TableText.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace orbisk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

// Index after a well-formed number that starts at `i`, or npos.
std::size_t EndOfNumber(std::string_view text, std::size_t i) {
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intEnd = SkipDigits(text, i);
  std::size_t end = intEnd;
  bool digits = intEnd > i;
  if (end < text.size() && text[end] == '.') {
    const std::size_t fracEnd = SkipDigits(text, end + 1);
    digits = digits || fracEnd > end + 1;
    end = fracEnd;
  }
  if (!digits) return std::string_view::npos;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t j = end + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t expEnd = SkipDigits(text, j);
    if (expEnd == j) return std::string_view::npos;
    end = expEnd;
  }
  return end;
}

}  // namespace

std::string RemoveCR(std::string_view text) {
  std::string out(text.size(), '\0');
  out.erase(std::remove_copy(text.begin(), text.end(), out.begin(), '\r'), out.end());
  return out;
}

// Calls take(segment index, column index, field) for every field that goes
// into the lists.
template <class Take>
void WalkFields(std::string_view text, std::size_t segments, bool segmentNumbers, Take&& take) {
  ForEachLine(text, [&](std::string_view line) {
    // Without segment numbers every line goes to segment 1. With them, the first field is read as
    // the number, and a number of 0, below 0 or above `segments` drops the whole line.
    std::int64_t segment = 1;
    if (segmentNumbers) segment = ReadInt(GetArgument(line, "\t"));
    if (segment < 1 || segment > static_cast<std::int64_t>(segments)) return;
    std::size_t n = 0;
    // A do-while, so an empty line still gives one empty field in column 0; fields past
    // MaxTableColumns are not taken.
    do {
      take(static_cast<std::size_t>(segment - 1), n++, GetArgument(line, "\t"));
    } while (!line.empty() && n < MaxTableColumns);
  });
}

// The lists are sized in a first pass: growing hundreds of lists of a large
// table by doubling would copy it several times over.
void FillColumnLists(std::string_view text, std::span<ColumnLists> table, bool segmentNumbers) {
  std::vector<std::array<std::size_t, MaxTableColumns>> sizes(table.size());
  WalkFields(text, table.size(), segmentNumbers,
             [&](std::size_t s, std::size_t n, std::string_view field) { sizes[s][n] += field.size() + 1; });
  for (std::size_t s = 0; s < table.size(); ++s)
    for (std::size_t n = 0; n < MaxTableColumns; ++n) table[s][n].reserve(sizes[s][n]);
  WalkFields(text, table.size(), segmentNumbers, [&](std::size_t s, std::size_t n, std::string_view field) {
    table[s][n] += field;
    table[s][n] += ';';
  });
}

std::size_t ListBytes(const ColumnLists& columns) {
  std::size_t bytes = 0;
  for (const std::string& list : columns) bytes += list.size();
  return bytes;
}

bool ReadTableNumber(std::string_view field, float& value) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  // Only leading blanks are skipped, and the number must run to the field's end. Trailing blanks,
  // text after the number or an empty field give false and leave `value` untouched.
  if (EndOfNumber(field, i) != field.size()) return false;
  value = ToFloat(ReadNumber(field));
  return true;
}

std::string StatisticText(float value) {
  char buffer[80];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, 5);
  return std::string(buffer, result.ptr);
}

std::string GeneralNumberText(float value) {
  const double wide = value;
  // Both 0 and -0 compare equal to 0.0 and give "0".
  if (wide == 0.0) return "0";
  char buffer[40];
  // d.dddddddddddddde+XX: the 15 significant digits and the exponent.
  const auto sci = std::to_chars(buffer, buffer + sizeof buffer, wide, std::chars_format::scientific, 14);
  const std::string_view text(buffer, sci.ptr - buffer);
  const std::size_t e = text.find('e');
  std::string_view digits = text.substr(e + 1);
  if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
  int exponent = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  // In this range, fixed notation with 14 - exponent decimals keeps 15 significant digits. For
  // example, 0.1f widens to about 0.10000000149011612, whose exponent is -1, so 15 decimals give
  // "0.100000001490116".
  if (exponent >= -5 && exponent < 15) {
    const auto fixed = std::to_chars(buffer, buffer + sizeof buffer, wide, std::chars_format::fixed,
                                     14 - exponent);
    std::string out(buffer, fixed.ptr);
    // Zeros are stripped only when there is a point: at exponent 14 there are no decimals, and
    // stripping would eat zeros of the integer part.
    if (out.find('.') != std::string::npos) {
      while (out.back() == '0') out.pop_back();
      if (out.back() == '.') out.pop_back();
    }
    return out;
  }
  // Outside the range, the mantissa loses its trailing zeros and the exponent loses its '+' and
  // leading zeros: 2^-20 goes from "9.53674316406250e-07" to "9.5367431640625E-7".
  std::string mantissa(text.substr(0, e));
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + "E" + std::to_string(exponent);
}

bool ContainsYes(std::string_view answer) {
  // A 'y' anywhere counts, so "okay" is a yes.
  return answer.find_first_of("yY") != std::string_view::npos;
}

bool BeginsYes(std::string_view answer) {
  return !answer.empty() && (answer[0] == 'y' || answer[0] == 'Y');
}

}  // namespace orbisk
