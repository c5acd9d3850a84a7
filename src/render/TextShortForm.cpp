/*
 * Reads a short form such as "F:Arial;S:12;B:T" into a copy of the current font, style flags and
 * mode. Items are split at ";" and keys at ":". Items apply in order, so a later item with the
 * same key overrides an earlier one. Items with an empty value are skipped.
 */
#include "render/TextShortForm.h"

#include "model/ScriptText.h"

namespace orbisk {
namespace {

// "H", "V", "R", "T", "A" as modes 1 to 5; 0 for any other value.
std::int32_t ModeOfLetter(std::string_view value) {
  constexpr std::string_view letters[] = {"H", "V", "R", "T", "A"};
  for (std::int32_t k = 0; k < 5; ++k) {
    if (value == letters[k]) return k + 1;
  }
  return 0;
}

// A style item sets the canvas font's style and the text's flag alike.
void ApplyStyle(std::string_view key, bool on, ShortFormResult& r) {
  if (key == "B") {
    r.Font.Bold = r.Flags.Bold = on;
  } else if (key == "I") {
    r.Font.Italic = r.Flags.Italic = on;
  } else if (key == "U") {
    r.Font.Underline = r.Flags.Underline = on;
  } else if (key == "SO") {
    r.Font.StrikeOut = r.Flags.StrikeOut = on;
  }
}

void ApplyItem(std::string_view key, std::string_view value, ShortFormResult& r) {
  if (key == "F") {
    r.Font.Face = value;
  } else if (key == "S") {
    r.Font.Size = ReadInt(value);
  } else if (key == "C") {
    r.Font.Color = ValueToColor(value);
  } else if (key == "O") {
    if (const std::int32_t mode = ModeOfLetter(value); mode != 0) r.Mode = mode;
    // Any O value other than "curved" clears Curved. So "O:R" after "O:curved" turns bending off
    // and sets the radial mode.
    r.Curved = value == "curved";
  } else {
    // Only the value "T" switches a style on; any other value switches it off. Unknown keys change
    // nothing.
    ApplyStyle(key, value == "T", r);
  }
}

}  // namespace

ShortFormResult ApplyShortForm(std::string_view shortForm, const CanvasFont& font,
                               std::int32_t mode) {
  ShortFormResult r{font, TextStyle{}, mode};
  std::string_view rest = shortForm;
  while (!rest.empty()) {
    std::string_view value = GetArgument(rest, ";");
    const std::string_view key = GetArgument(value, ":");
    if (!value.empty()) ApplyItem(key, value, r);
  }
  return r;
}

}  // namespace orbisk
