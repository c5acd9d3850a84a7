#pragma once
// The parabolic sides of a connector: the parabola through three points and
// the pixel walk along it.
#include <cstdint>
#include <optional>
#include <vector>

#include "canvas/Canvas.h"

namespace orbisk {

struct ParabelCoefficients {
  float a = 0, b = 0, c = 0;  // y = a*x^2 + b*x + c
};

// The parabola through (x1, y1), (x2, y2), (x3, y3), with b taken from the
// first two points and c. Equal x coordinates are first nudged apart
// (x1 - 0.1, then x3 + 0.1, then x3 + 0.05). Empty when a divisor is still
// zero: a point pair that the nudging could not separate, or x1 or x2 on
// column 0 (the divisor of b is x1*x2*(x1 - x2)).
std::optional<ParabelCoefficients> Parabel(float x1, float y1, float x2, float y2, float x3,
                                           float y3);

// Columns a curve walk may visit on a canvas `width` pixels wide: outside
// them, points are left out (see AppendCurve).
struct CurveColumns {
  std::int64_t Low = 0, High = 0;
};
CurveColumns VisibleCurveColumns(std::int32_t width, std::int32_t height);

// The number of points AppendCurve appends from `from` to `to`:
// |to.x - from.x| - 1, none for equal or adjacent columns.
std::int64_t CurvePointCount(const CanvasPoint& from, const CanvasPoint& to);

// Walks x one pixel at a time from from.x towards to.x and appends
// (x, round(a*x^2 + b*x + c)) while x + step differs from to.x. Points in
// columns outside `columns` are left out: the outline then runs straight
// through the half-plane beyond the picture's side, which changes no pixel
// inside it (a pen cannot reach that far), and a curve costs at most a few
// picture widths.
void AppendCurve(std::vector<CanvasPoint>& outline, const CanvasPoint& from, const CanvasPoint& to,
                 const ParabelCoefficients& p, const CurveColumns& columns);

// Appends the inner points of the quadratic curve from `from` to `to`
// through the pull of `control` (the ends themselves are not appended): one
// point about every four pixels of its length, at least one and at most 256.
void AppendBezier(std::vector<CanvasPoint>& outline, const CanvasPoint& from,
                  const CanvasPoint& control, const CanvasPoint& to);

// The control point of a curve between two points on the circle about
// `centre`: their middle pulled `pull` of the way towards the centre (0 a
// straight line, 1 the centre itself).
CanvasPoint BezierControl(const CanvasPoint& from, const CanvasPoint& to,
                          const CanvasPoint& centre, double pull);

}  // namespace orbisk
