#pragma once
// The script's font notation: the font line that changes the current font,
// the short form a text feature carries, and the way back to a font line.
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

struct tFontSpec;

// Reads the items of a "font=" line (value already lower-cased) into `font`
// and rebuilds its short form. Items it does not name keep their fields.
void ReadFontLine(tFontSpec& font, std::string_view value);

// The short form of all twelve fields ("F:..;S:..;...;OLW:..;") with every
// "true" replaced by "T" and then every "false" by "F".
std::string FontShortForm(const tFontSpec& font);

// "true" when B is exactly "T", otherwise "false".
std::string_view Bool2Value(std::string_view B);

// The font line ("font=...") that gives back the fields of a short form.
std::string FeatureFont2Font(std::string_view FS);

// The item keys of a font line ("face", "size", ...).
std::vector<std::string_view> FontLineKeys();

}  // namespace orbisk
