#pragma once
// Colour values of the script language: red | green << 8 | blue << 16.
#include <cstdint>
#include <string>
#include <string_view>

namespace orbisk {

using Colour = std::uint32_t;

// Draw nothing with this colour (no outline for a pen, no fill for a brush).
inline constexpr Colour ColourNone = 0x1FFFFFFF;

// Returned for colour text that is neither a known name nor in the "rgb(" form.
// Black: the colour a reader most likely meant when a word is misspelt, and one
// that stays visible on the white picture.
inline constexpr Colour FallbackColour = 0x000000;

struct RGBBytes {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

// Reads script colour notation: the seventeen names, "none", "rgb(r,g,b)".
Colour ValueToColor(std::string_view text);

// True for the texts ValueToColor reads as they are (a name, "none", the
// "rgb(" form), false for those that give the fallback colour.
bool IsColourText(std::string_view text);

// Splits a colour into its three bytes; the top byte is ignored.
RGBBytes TColor2RGB(Colour c);

// The bytes and their "rgb(r,g,b)" text.
std::string TColor2RGBS(Colour c, RGBBytes* bytes = nullptr);

constexpr Colour MakeColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

}  // namespace orbisk
