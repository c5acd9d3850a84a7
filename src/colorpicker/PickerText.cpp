/*
 * Builds the clipboard texts and the stored favourites text, and parses typed and stored numbers
 * with one strict reader that accepts only a whole, trimmed decimal integer. Favourites are
 * written as signed 32-bit numbers, so a slot holding ButtonFaceColour is written as a negative
 * number and read back through the same reader.
 */
#include "colorpicker/PickerText.h"

#include <charconv>
#include <cstdint>

#include "model/ScriptText.h"

namespace orbisk {

namespace {

// The whole text (blanks trimmed) as one signed decimal integer, or nothing.
template <typename Int>
std::optional<Int> ReadWholeInteger(std::string_view text) {
  std::string_view digits = TrimBlanks(text);
  // std::from_chars does not accept a leading '+', so it is removed first: " +12 " reads as 12.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  Int value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Empty text, a value out of range for Int, or trailing characters such as "12a" all give
  // nothing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string HexByte(int value) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  // Only the low eight bits are used: 300 (0x12C) gives "2C".
  return {Digits[(value >> 4) & 0xF], Digits[value & 0xF]};
}

std::string RgbCopyText(std::string_view red, std::string_view green, std::string_view blue) {
  std::string text = "rgb(";
  text.append(red).append(",").append(green).append(",").append(blue).append(")");
  return text;
}

std::string HtmlCopyText(std::string_view red, std::string_view green, std::string_view blue) {
  std::string text = "color=\"#";
  text.append(red).append(green).append(blue).append("\"");
  return text;
}

std::string FavouriteCopyText(Colour colour) {
  return "RGB(" + std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
         std::to_string((colour >> 16) & 0xFF) + ")";
}

std::optional<int> ReadChannelText(std::string_view text) {
  std::optional<int> value = ReadWholeInteger<int>(text);
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return value;
}

std::string FormatCustomColors(const Favourites& slots) {
  std::string text;
  // ButtonFaceColour 0x8000000F is written as -2147483633; every entry, the last included, ends
  // with a comma.
  for (Colour c : slots) text.append(std::to_string(static_cast<std::int32_t>(c))).append(",");
  return text;
}

void ReadCustomColors(std::string_view text, Favourites& slots) {
  for (Colour& slot : slots) {
    // Once the text is used up, this and every later slot keep their values.
    if (text.empty()) return;
    std::optional<std::int32_t> value = ReadWholeInteger<std::int32_t>(GetArgument(text, ","));
    // An unreadable field leaves its slot unchanged.
    if (value) slot = static_cast<Colour>(*value);
  }
}

}  // namespace orbisk
