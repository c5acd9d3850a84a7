#pragma once
// Colour values of the script language: red | green << 8 | blue << 16, with
// 255 - alpha in the top byte, so that every opaque colour keeps the value
// it had before colours could be translucent.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

using Colour = std::uint32_t;

// Draw nothing with this colour (no outline for a pen, no fill for a brush).
// It is white with alpha 224 in the encoding above; MakeColour moves that
// colour to alpha 225.
inline constexpr Colour ColourNone = 0x1FFFFFFF;

// Returned for colour text that is neither a known name nor in the "rgb(" form.
// Black: the colour a reader most likely meant when a word is misspelt, and one
// that stays visible on the white picture.
inline constexpr Colour FallbackColour = 0x000000;

struct RGBBytes {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Alpha = 255;  // 0 invisible .. 255 opaque
};

// Reads script colour notation: the seventeen names, "none", "rgb(r,g,b)",
// "rgba(r,g,b,a)".
Colour ValueToColor(std::string_view text);

// True for the texts ValueToColor reads as they are (a name, "none", the
// "rgb(" and "rgba(" forms), false for those that give the fallback colour.
bool IsColourText(std::string_view text);

// Splits a colour into its bytes and its alpha.
RGBBytes TColor2RGB(Colour c);

// The bytes and their "rgb(r,g,b)" text, "rgba(r,g,b,a)" for a translucent
// colour.
std::string TColor2RGBS(Colour c, RGBBytes* bytes = nullptr);

constexpr std::uint8_t ColourAlpha(Colour c) { return static_cast<std::uint8_t>(255 - (c >> 24)); }

constexpr bool IsOpaque(Colour c) { return (c >> 24) == 0; }

// Channels and alpha are taken modulo 256, as the notation reads them.
constexpr Colour MakeColour(int red, int green, int blue, int alpha = 255) {
  const auto c = static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16) |
                                     static_cast<Colour>(255 - (alpha & 0xFF)) << 24);
  return c == ColourNone ? c - 0x01000000 : c;
}

// The same colour with another alpha.
constexpr Colour WithAlpha(Colour c, int alpha) {
  return MakeColour(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>((c >> 16) & 0xFF), alpha);
}

}  // namespace orbisk
