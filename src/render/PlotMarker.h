#pragma once
// One marker symbol of a marker feature.
#include "model/FeatureTypes.h"  // MarkerSymbol

namespace orbisk {

class Canvas;

// Draws the symbol centred on the point at angle SA (absolute degrees) and
// radius R1 (pixels) about (X, Y), spanning EA pixels to each side; filled
// with the canvas brush and outlined with the canvas pen. R2 is not used.
// MarkerSymbol::None draws nothing.
void PlotMarker(Canvas& canvas, float X, float Y, float R1, float R2, float SA, float EA,
                MarkerSymbol symbol);

}  // namespace orbisk
