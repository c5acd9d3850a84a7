#pragma once
// Text at a polar anchor: the font short form in front of the text, the
// orientation modes, and rotated output.
#include <cstdint>
#include <string_view>

#include "model/Colour.h"

namespace orbisk {

class Canvas;
class LogSink;

// Orientation modes of PlotText; other values are drawn as horizontal.
inline constexpr std::int32_t TextHorizontal = 1;  // "H"
inline constexpr std::int32_t TextVertical = 2;    // "V", drawn as horizontal
inline constexpr std::int32_t TextRadial = 3;      // "R"
inline constexpr std::int32_t TextTangential = 4;  // "T"
inline constexpr std::int32_t TextAlong = 5;       // "A", drawn as horizontal

// Draws the text of TheList ("short form|text", or just text without "|")
// at angle A (absolute degrees) and radius R (pixels) about (X, Y). The
// short form changes the canvas font for good and may set the mode; Mode is
// used otherwise. A short form with "O:curved" bends the text along the
// circle of radius R (PlotCurvedText). An empty text draws nothing. A text longer than
// MaxTextBytes is cut, with a "Limit:" line to `log` when one is given.
void PlotText(Canvas& canvas, std::int32_t Mode, float X, float Y, float A, float R,
              std::string_view TheList, LogSink* log = nullptr);

// `text` cut to MaxTextBytes at a character boundary, with a "Limit:" line
// to `log` (when given) if it was longer.
std::string_view CutToTextLimit(std::string_view text, LogSink* log);

// Draws Text with the top-left corner of its unrotated box at (x, y), turned
// Rotation degrees counter-clockwise about that corner (to a tenth of a
// degree), in the canvas font's face with a character cell Height pixels
// high, colour Col and the given styles; background transparent.
void RotateText(std::string_view Text, Canvas& canvas, std::int32_t Height, std::int32_t x,
                std::int32_t y, float Rotation, Colour Col, bool Bold, bool Italic,
                bool Underline, bool StrikeOut);

}  // namespace orbisk
