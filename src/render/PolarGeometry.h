#pragma once
// Polar geometry every drawing of the graph rests on. Angles are degrees, 0 at
// 12 o'clock, growing clockwise; radii are pixels from the centre.
#include <cstdint>

#include "model/Colour.h"

namespace orbisk {

class Canvas;
struct CanvasPoint;
struct Session;

// Degrees to the radians handed to sin and cos: (180 - a) / 360 * 2pi.
float AdjustAngle(float a);

// A radius cut to +-2^24 pixels, far outside any picture, so that a far point
// keeps its direction when it becomes integer; NaN stays NaN.
double LimitRadius(double r);

// P(a, r): the canvas point at adjusted angle a and radius r about (X, Y),
// rounded half to even.
CanvasPoint PolarPoint(double X, double Y, float a, double r);

// Offset of the point at adjusted angle A and radius R from the centre.
void AngleRadTOXY(float A, float R, std::int32_t& x, std::int32_t& y);

// A value in segment j's angle data units to an absolute angle in degrees.
// Valid only for the segment the render frame is set for.
float CompAngle(const Session& session, std::int32_t i, std::int32_t j, float a1);

// A value in segment j's radius data units to a radius in pixels. Throws
// ArithmeticFault when the segment's radius data range has zero width.
float CompRadius(const Session& session, std::int32_t i, std::int32_t j, float R1);

// Annular sector from SA to EA between radii R1 and R2 about (X, Y); a radial
// line when SA == EA, an unfilled arc when R1 == R2. The caller sets pen and
// brush; Color is not used. With a budget, the outline points are counted
// against it, and once it is spent every shape is drawn with one step.
void PlotSegment(Canvas& canvas, float X, float Y, float R1, float R2, float SA, float EA,
                 Colour Color, long long* pointBudget = nullptr);

}  // namespace orbisk
