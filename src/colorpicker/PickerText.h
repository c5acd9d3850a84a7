#pragma once
// The texts the colour picker shows, copies and stores.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/Colour.h"

namespace orbisk {

inline constexpr int FavouriteCount = 27;
using Favourites = std::array<Colour, FavouriteCount>;

// A favourite that was never set: the symbolic button-face colour, stored as
// that value and shown in the window's button colour.
inline constexpr Colour ButtonFaceColour = 0x8000000F;

// Two upper-case hex digits, "0A".
std::string HexByte(int value);

// ">R": "rgb(" r "," g "," b ")" from the texts of the decimal edits.
std::string RgbCopyText(std::string_view red, std::string_view green, std::string_view blue);

// ">H": color="#RRGGBB" from the texts of the hex edits.
std::string HtmlCopyText(std::string_view red, std::string_view green, std::string_view blue);

// A chosen favourite: "RGB(r,g,b)".
std::string FavouriteCopyText(Colour colour);

// A typed channel or alpha: a decimal integer from 0 to 255 (blanks around
// it allowed), anything else nothing.
std::optional<int> ReadChannelText(std::string_view text);

// "Custom colors": every slot as a signed 32-bit decimal followed by ",".
std::string FormatCustomColors(const Favourites& slots);

// Reads the stored slots in order; an empty or unreadable field and fields
// past the last slot leave the slots as they are.
void ReadCustomColors(std::string_view text, Favourites& slots);

}  // namespace orbisk
