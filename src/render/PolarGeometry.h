#pragma once
// Polar geometry every drawing of the graph rests on. Angles are degrees, 0 at
// 12 o'clock, growing clockwise; radii are pixels from the centre.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <span>

#include "canvas/Canvas.h"
#include "model/Colour.h"
#include "model/ScriptText.h"

namespace orbisk {

struct Session;

// RoundToInt inline, for loops that round a point per step: the same
// addition trick below 1e9 in magnitude, RoundToInt itself beyond.
inline std::int32_t RoundPixel(double value) {
  if (!(std::abs(value) < 1e9)) return RoundToInt(value);
  constexpr double Shift = 6755399441055744.0;  // 1.5 * 2^52
  return static_cast<std::int32_t>((value + Shift) - Shift);
}

// ToFloat inline, for the same loops: a plain conversion within the float
// range, ToFloat's saturation and NaN rule beyond it.
inline float FloatPixel(double value) {
  return std::abs(value) <= FLT_MAX ? static_cast<float>(value) : ToFloat(value);
}

// FloatPixel(double(f) + g) as one float addition: a sum of two floats
// rounded first to double and then to float is the float sum itself (double
// carries more than twice float's digits plus two), so only a sum that
// overflows takes the saturating way. A loop that steps a float position
// waits for this addition on every step.
inline float FloatStep(float f, float g) {
  const float sum = f + g;
  return std::abs(sum) <= FLT_MAX ? sum : FloatPixel(static_cast<double>(f) + g);
}

// 2pi as the original program wrote it.
inline constexpr double TwoPi = 6.283185307179586;

// Degrees to the radians handed to sin and cos: (180 - a) / 360 * 2pi.
inline float AdjustAngle(float a) { return FloatPixel((180.0 - a) / 360.0 * TwoPi); }

// A radius cut to +-2^24 pixels, far outside any picture, so that a far point
// keeps its direction when it becomes integer; NaN stays NaN.
double LimitRadius(double r);

// P(a, r): the canvas point at adjusted angle a and radius r about (X, Y),
// rounded half to even.
CanvasPoint PolarPoint(double X, double Y, float a, double r);

// PolarPoint for a run of nearby angles at one centre and radius, giving the
// very same integers. Outlines place hundreds of points a small step apart:
// sin and cos are carried from one angle to the next by rotating through the
// difference, with a fresh library sin and cos every few points. The carried
// values stay within 1e-14 of the true ones, far inside the tolerance below;
// a coordinate that lands within the tolerance of a rounding boundary (half
// an integer) is computed exactly instead, so the rounding never differs.
class PolarStepper {
 public:
  PolarStepper(double X, double Y, double r);
  CanvasPoint At(float a);
  // At for every angle of `angles` into `out` (as many). When no angle lies
  // outside the first and the last, both ends land well inside one pixel
  // and neither sin nor cos turns between them, every point is that pixel
  // (a short arc, as a connector's end often is) and only the ends are
  // computed.
  void Run(std::span<const float> angles, CanvasPoint* out);
  // Whether every angle from `first` to `last` (both included) gives the
  // one point p: a caller whose angles run monotonically between two ends
  // can skip the angles between.
  bool OnePixel(float first, float last, CanvasPoint& p) const;
  // OnePixel in parts, for a caller that keeps the ends' results: whether
  // neither sin nor cos turns from `first` to `last`, and whether the point
  // at `a` lies well inside its pixel p.
  static bool NoTurnBetween(float first, float last);
  bool Inside(double a, CanvasPoint& p) const;

 private:
  bool Carry(double a);
  CanvasPoint Exact(double a);
  bool OnePixel(std::span<const float> angles, CanvasPoint& p) const;

  double X_, Y_, R_;
  double Tolerance_;
  double Angle_ = 0, Sin_ = 0, Cos_ = 0;
  int Carried_ = -1;  // rotations since the last library sin and cos; -1 none yet
};

// Offset of the point at adjusted angle A and radius R from the centre.
void AngleRadTOXY(float A, float R, std::int32_t& x, std::int32_t& y);

// A value in segment j's angle data units to an absolute angle in degrees.
// Valid only for the segment the render frame is set for.
float CompAngle(const Session& session, std::int32_t i, std::int32_t j, float a1);

// CompAngle with the segment and frame looked up once, for loops over many
// values of one segment: Map(a1) == CompAngle(session, i, j, a1) while the
// frame's SegmentAngleRes stays as it was when the map was made.
struct AngleMap {
  double Start = 0;   // Rot plus the segment's first angle, degrees
  double Origin = 0;  // ADR1
  double Res = 0;     // SegmentAngleRes
  float Map(float a1) const {
    return FloatPixel(Start + (static_cast<double>(a1) - Origin) * Res);
  }
};
AngleMap SegmentAngleMap(const Session& session, std::int32_t i, std::int32_t j);

// A value in segment j's radius data units to a radius in pixels. Throws
// ArithmeticFault when the segment's radius data range has zero width.
float CompRadius(const Session& session, std::int32_t i, std::int32_t j, float R1);

// CompRadius with the segment and frame looked up once: Map(r1) ==
// CompRadius(session, i, j, r1) while the frame stays as it was when the map
// was made. Making it throws as CompRadius does.
struct RadiusMap {
  double Origin = 0;  // RDR1
  double Range = 0;   // SDR
  double Inner = 0;   // SR1
  double Depth = 0;   // DY
  float Map(float r1) const {
    const double share = (static_cast<double>(r1) - Origin) / Range * 100.0;
    return ToFloat(Inner + Depth * share / 100.0);
  }
};
RadiusMap SegmentRadiusMap(const Session& session, std::int32_t i, std::int32_t j);

// Annular sector from SA to EA between radii R1 and R2 about (X, Y); a radial
// line when SA == EA, an unfilled arc when R1 == R2. The caller sets pen and
// brush; Color is not used. With a budget, the outline points are counted
// against it, and once it is spent every shape is drawn with one step.
void PlotSegment(Canvas& canvas, float X, float Y, float R1, float R2, float SA, float EA,
                 Colour Color, long long* pointBudget = nullptr);

}  // namespace orbisk
