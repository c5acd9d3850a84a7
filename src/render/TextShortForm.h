#pragma once
// The font short form a text carries in front of its text
// ("F:arial;S:12;C:blue;O:R;B:T;I:F;U:;SO:;..."): what it changes in the
// canvas font and in the flags of one text.
#include <cstdint>
#include <string_view>

#include "canvas/Canvas.h"

namespace orbisk {

struct ShortFormResult {
  CanvasFont Font;       // the canvas font with the items applied
  TextStyle Flags;       // off unless an item turned them on
  std::int32_t Mode = 0; // the orientation mode; unchanged without an "O" item
  // "O:curved": the text is bent along its arc, whatever the mode. The font
  // line keeps that word as written, and before bent text it left the mode
  // as it was; so it still does, and only this flag is new.
  bool Curved = false;
};

// Applies the items of `shortForm` to `font` (face "F", size "S", colour
// "C", styles "B", "I", "U", "SO" with "T" meaning on) and to `mode` ("O":
// "H", "V", "R", "T", "A" give 1 to 5; "curved" sets Curved instead). Keys are case-sensitive; items with
// an empty value and unknown keys are skipped.
ShortFormResult ApplyShortForm(std::string_view shortForm, const CanvasFont& font,
                               std::int32_t mode);

}  // namespace orbisk
