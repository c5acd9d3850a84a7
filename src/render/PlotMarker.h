#pragma once
// One marker symbol of a marker feature.
#include <string_view>

namespace orbisk {

class Canvas;

// Marker symbol codes as a marker feature stores them in its List.
inline constexpr std::string_view MarkerCircle = "1";
inline constexpr std::string_view MarkerSquare = "2";
inline constexpr std::string_view MarkerTriangle = "3";      // apex up
inline constexpr std::string_view MarkerDownTriangle = "4";  // apex down
inline constexpr std::string_view MarkerDiamond = "5";

// Draws symbol hs centred on the point at angle SA (absolute degrees) and
// radius R1 (pixels) about (X, Y), spanning EA pixels to each side; filled
// with the canvas brush and outlined with the canvas pen. R2 is not used.
// An unknown code draws nothing.
void PlotMarker(Canvas& canvas, float X, float Y, float R1, float R2, float SA, float EA,
                std::string_view hs);

}  // namespace orbisk
