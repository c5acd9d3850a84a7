#pragma once
// Text bent along a circle: each character drawn on its own, turned to the
// tangent where it stands, so that the text follows the arc of its radius.
#include <string_view>

#include "canvas/Canvas.h"

namespace orbisk {

// Draws `text` in the canvas font along the circle of radius R about
// (X, Y), centred on angle A (absolute degrees, clockwise from the top).
// On the upper half it reads clockwise with the tops of the characters
// outward; on the lower half (90 < A < 270 after turning A into
// 0..360) anticlockwise with their tops inward, so it is never upside
// down. In both halves the characters stand between R and R plus their
// drawn height, as tangential text does. Characters are the text's UTF-8
// sequences; their advances are measured one by one and scaled to the
// width of the whole text, so that kerning is spread evenly.
void PlotCurvedText(Canvas& canvas, float X, float Y, float A, float R, std::string_view text,
                    TextStyle flags);

}  // namespace orbisk
