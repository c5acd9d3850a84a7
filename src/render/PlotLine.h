#pragma once
// The open polyline of a line feature.
#include <cstdint>
#include <string_view>

namespace orbisk {

class Canvas;

// Draws the points of TheList ("angle,radius;angle,radius;..." in absolute
// degrees and pixels about (X, Y)) as one polyline with the canvas pen: a
// MoveTo to the first point, a LineTo to each further one. Unreadable parts
// read as 0. Mode other than 1 draws nothing.
void PlotLine(Canvas& canvas, std::int32_t Mode, float X, float Y, std::string_view TheList);

}  // namespace orbisk
