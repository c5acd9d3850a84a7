#pragma once
// Lexical helpers of the script language, shared by every layer that reads
// script text. All of them are linear in the text they look at and never
// depend on the C locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

// Returns the text before the first `divider` and leaves the text after it in
// `hs`. Without the divider (or with an empty one) returns all of `hs` and
// empties it. Nothing is trimmed.
std::string_view GetArgument(std::string_view& hs, std::string_view divider);

// GetArgument at the first "|" or "\n": a block's lines are kept joined by
// "|", or where they lie, ending in "\n".
std::string_view GetListLine(std::string_view& hs);

// Like GetArgument with a one-character divider, but a divider inside
// brackets does not split, so "rgb(1,2,3)" stays one item of a colour list.
std::string_view GetListItem(std::string_view& hs, char divider);

// Lenient integer: blanks, sign, decimal digits or hexadecimal after "$", "x"
// or "0x"; stops at the first unfit character; no digits gives 0. Saturates at
// the int32 range.
std::int32_t ReadInt(std::string_view text);

// Lenient decimal number with "." as the point and an optional exponent; stops
// at the first unfit character; no digits gives 0. Values beyond the float
// range saturate at the largest finite float, so no infinity enters the model.
double ReadNumber(std::string_view text);

// A plain decimal at the start of `text` ("-123.456": blanks, a sign,
// digits with at most one point, no exponent, at most 15 digits after any
// leading zeros) as ReadNumber reads it, and how many characters it took
// (it stops at the first character that is no digit and no further point);
// false for anything else.
bool ReadPlainNumber(std::string_view text, double& value, std::size_t& used);

// Lower-cases the letters A-Z only; every other byte stays as it is.
void LowerAsciiInPlace(std::string& text);
std::string LowerAscii(std::string_view text);

// Removes blanks and control characters (bytes up to 0x20) at both ends.
std::string_view TrimBlanks(std::string_view text);

inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Rounds half to even and saturates at the int32 range; NaN gives 0.
std::int32_t RoundToInt(double value);

// Converts to float, saturating at the largest finite float.
float ToFloat(double value);

}  // namespace orbisk
