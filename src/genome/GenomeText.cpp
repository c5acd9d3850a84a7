/*
 * Reads the fields of genome data lines. It splits on blanks, recognises comment and header lines,
 * parses positions and values strictly, and reduces chromosome names to one matching key.
 * ReadPosition tries a fast integer pass for short digit runs and otherwise falls back on
 * ReadValue. ReadValue hands text to ReadNumber only after IsNumberText has accepted all of it.
 */
#include "genome/GenomeText.h"

#include <cmath>

#include "model/ScriptText.h"

namespace orbisk {
namespace {

// Because '\r' counts as a blank anywhere in the line, a CR in the middle of a line also splits
// fields.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at` on; returns how many.
std::size_t Digits(std::string_view s, std::size_t at) {
  std::size_t n = 0;
  while (at + n < s.size() && IsDigit(s[at + n])) ++n;
  return n;
}

// Sign, digits with an optional point part, optional exponent: nothing else.
bool IsNumberText(std::string_view s) {
  std::size_t at = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  std::size_t whole = Digits(s, at);
  at += whole;
  std::size_t part = 0;
  // Digits may stand on either side of the point alone: "5." and ".5" pass. A lone "." has no
  // digits at all and is refused on the next line.
  if (at < s.size() && s[at] == '.') part = Digits(s, ++at), at += part;
  if (whole + part == 0) return false;
  if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
    ++at;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
    const std::size_t exp = Digits(s, at);
    if (exp == 0) return false;
    at += exp;
  }
  return at == s.size();
}

bool IsLetter(char c) { return c >= 'a' && c <= 'z'; }

// What may follow a two-letter species prefix ("hs1", "hsX", "mm19").
bool IsChromosomeTail(std::string_view tail) {
  // ChromosomeKey lower-cases the name before calling this, so only lower-case tails are compared.
  // "hsMT" thus reaches "mt" here and is later turned into "m".
  if (tail == "x" || tail == "y" || tail == "m" || tail == "mt") return true;
  return !tail.empty() && Digits(tail, 0) == tail.size();
}

}  // namespace

void SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    const std::size_t from = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    if (at > from) fields.push_back(line.substr(from, at - from));
  }
}

bool IsNoDataLine(std::string_view line) {
  const std::string_view t = TrimBlanks(line);
  return t.empty() || t[0] == '#' || StartsWith(t, "track") || StartsWith(t, "browser");
}

bool ReadPosition(std::string_view field, std::int64_t& out) {
  constexpr std::int64_t Far = std::int64_t{1} << 62;
  const std::size_t sign = (!field.empty() && (field[0] == '+' || field[0] == '-')) ? 1 : 0;
  // Eighteen or fewer digits stay below 10^18, so the loop cannot overflow int64. For example,
  // "-12" gives sign 1, v 12 and out -12. Longer runs, and forms such as "1e6" or "3.0", go on to
  // the floating-point path.
  if (field.size() > sign && field.size() - sign < 19) {
    // Plain digits, read in one pass.
    std::int64_t v = 0;
    std::size_t i = sign;
    for (; i < field.size() && IsDigit(field[i]); ++i) v = v * 10 + (field[i] - '0');
    if (i == field.size()) {
      out = field[0] == '-' ? -v : v;
      return true;
    }
  }
  double d = 0;
  // A fraction such as "1.5" is rejected by the floor test, and "1e6" becomes 1000000. The 2^62
  // bound also applies to long digit runs that reach this path.
  if (!ReadValue(field, d) || d != std::floor(d) || std::abs(d) >= static_cast<double>(Far))
    return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

bool ReadValue(std::string_view field, double& out) {
  if (!IsNumberText(field)) return false;
  out = ReadNumber(field);
  return true;
}

std::string ChromosomeKey(std::string_view name) {
  std::string key = LowerAscii(name);
  // Examples: "Chr1" becomes "chr1" and then "1"; "hsX" becomes "hsx" and then "x". "MT" is only
  // two letters long, so it skips both branches and becomes "m" on the mt check.
  if (StartsWith(key, "chr")) key.erase(0, 3);
  else if (key.size() > 2 && IsLetter(key[0]) && IsLetter(key[1]) &&
           IsChromosomeTail(std::string_view(key).substr(2)))
    key.erase(0, 2);
  if (key == "mt") key = "m";
  return key;
}

}  // namespace orbisk
