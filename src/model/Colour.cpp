/*
 * Translates colour text to Colour values and back. Names come from a fixed table, and the "rgb("
 * and "rgba(" forms are read channel by channel and packed by MakeColour. TColor2RGB unpacks a
 * value so that TColor2RGBS can print it.
 */
#include "model/Colour.h"

#include <array>
#include <utility>

#include "model/ScriptText.h"

namespace orbisk {
namespace {

// The values use the packed layout with red in the low byte, so red is 0x0000FF and blue is
// 0xFF0000.
constexpr std::array<std::pair<std::string_view, Colour>, 17> Names{{
    {"black", 0x000000}, {"maroon", 0x000080}, {"green", 0x008000}, {"olive", 0x008080},
    {"navy", 0x800000},  {"purple", 0x800080}, {"teal", 0x808000},  {"gray", 0x808080},
    {"silver", 0xC0C0C0}, {"red", 0x0000FF},   {"lime", 0x00FF00},  {"yellow", 0x00FFFF},
    {"blue", 0xFF0000},  {"fuchsia", 0xFF00FF}, {"aqua", 0xFFFF00}, {"white", 0xFFFFFF},
    {"none", ColourNone},
}};

// The value of a colour name (the word already lower-cased), or null.
const Colour* NamedColour(std::string_view word) {
  for (const auto& [name, value] : Names)
    if (word == name) return &value;
  return nullptr;
}

}  // namespace

Colour ValueToColor(std::string_view text) {
  const std::string word = LowerAscii(TrimBlanks(text));
  if (const Colour* named = NamedColour(word)) return *named;
  const bool withAlpha = StartsWith(word, "rgba(");
  if (!withAlpha && !StartsWith(word, "rgb(")) return FallbackColour;
  // The text up to ')' is split at commas in red, green, blue, alpha order; "rgb(" has no alpha
  // and is opaque. For example, "rgba(0,0,255,128)" gives 0x7FFF0000.
  std::string_view rest = std::string_view(word).substr(withAlpha ? 5 : 4);
  std::string_view inner = GetArgument(rest, ")");
  const std::int32_t red = ReadInt(GetArgument(inner, ","));
  const std::int32_t green = ReadInt(GetArgument(inner, ","));
  const std::int32_t blue = ReadInt(GetArgument(inner, ","));
  const std::int32_t alpha = withAlpha ? ReadInt(GetArgument(inner, ",")) : 255;
  return MakeColour(red, green, blue, alpha);
}

bool IsColourText(std::string_view text) {
  const std::string word = LowerAscii(TrimBlanks(text));
  // Only the prefix is checked, so any text beginning with "rgb(" counts, whatever follows.
  return NamedColour(word) != nullptr || StartsWith(word, "rgb(") || StartsWith(word, "rgba(");
}

RGBBytes TColor2RGB(Colour c) {
  return {static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
          static_cast<std::uint8_t>((c >> 16) & 0xFF),
          c == ColourNone ? std::uint8_t{255} : ColourAlpha(c)};
}

std::string TColor2RGBS(Colour c, RGBBytes* bytes) {
  const RGBBytes b = TColor2RGB(c);
  if (bytes != nullptr) *bytes = b;
  const std::string channels =
      std::to_string(b.Red) + "," + std::to_string(b.Green) + "," + std::to_string(b.Blue);
  // "none" keeps the text and bytes it always had: white.
  if (b.Alpha == 255) return "rgb(" + channels + ")";
  return "rgba(" + channels + "," + std::to_string(b.Alpha) + ")";
}

}  // namespace orbisk
