#include "render/PolarGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "canvas/Canvas.h"
#include "model/ArithmeticFault.h"
#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "render/SegmentAccess.h"

namespace orbisk {
namespace {

// The segment the polar helpers map for; a segment that does not exist maps
// as one with all ranges starting at 0 rather than reading out of bounds.
const tSegment& SegmentAt(const Session& session, std::int32_t i, std::int32_t j) {
  static const tSegment none;
  const tSegment* segment = FindSegment(session.Graph, i, j);
  return segment != nullptr ? *segment : none;
}

// Radii beyond this lie far outside any picture the limits allow. Cutting
// them keeps a far point in its true direction; rounding x and y to int32
// separately would bend it towards a corner.
constexpr double MaxRadius = 16777216.0;

// n = Round(outer arc length / 3), at least 1, at most MaxSegmentSteps. A
// non-finite length (NaN maps to 0 in RoundToInt) also ends within the cap.
std::int32_t StepCount(double R2, float SA, float EA) {
  const double u = R2 * TwoPi * (static_cast<double>(EA) - SA) / 360.0;
  std::int32_t n = RoundToInt(u / 3.0);
  if (n < 1) n = 1;
  if (n > MaxSegmentSteps) n = MaxSegmentSteps;
  return n;
}

// Every pixel a pen can touch on the canvas lies within this radius of
// (X, Y) (wide pens are capped at the canvas's larger side plus 1024). Beyond
// it, more outline steps would only refine an arc that nobody sees: the
// chords of the coarser outline still pass outside it.
double VisibleRadius(const Canvas& canvas, double X, double Y) {
  const double w = canvas.Width(), h = canvas.Height();
  const double dx = std::max(std::abs(X), std::abs(w - X));
  const double dy = std::max(std::abs(Y), std::abs(h - Y));
  return std::hypot(dx, dy) + std::max(w, h) + 1024.0;
}

// A sector winding round more than four times looks like one with the same
// parity of turns and the same remainder (odd-even fill), so it is drawn with
// two or three turns instead of thousands.
float FoldEndAngle(float SA, float EA) {
  const double span = static_cast<double>(EA) - SA;
  if (!(span > 1440.0)) return EA;
  return ToFloat(SA + std::fmod(span, 720.0) + 720.0);
}

// Taylor coefficients of sin and cos: (-1)^k / n!.
constexpr double S3 = -1.0 / 6, S5 = 1.0 / 120, S7 = -1.0 / 5040, S9 = 1.0 / 362880;
constexpr double C2 = -1.0 / 2, C4 = 1.0 / 24, C6 = -1.0 / 720, C8 = 1.0 / 40320,
                 C10 = -1.0 / 3628800;

}  // namespace

double LimitRadius(double r) {
  if (r > MaxRadius) return MaxRadius;
  if (r < -MaxRadius) return -MaxRadius;
  return r;  // NaN stays NaN and rounds to 0
}

CanvasPoint PolarPoint(double X, double Y, float a, double r) {
  const double angle = a;
  r = LimitRadius(r);
  return {RoundToInt(X + std::sin(angle) * r), RoundToInt(Y + std::cos(angle) * r)};
}

PolarStepper::PolarStepper(double X, double Y, double r)
    : X_(X), Y_(Y), R_(LimitRadius(r)),
      // 2^-32 of the largest magnitude in play: some 10^4 times the error of
      // the carried sin and cos and of the sums (NaN keeps every point exact).
      Tolerance_((std::abs(X) + std::abs(Y) + std::abs(R_) + 1.0) * 0x1p-32) {}

CanvasPoint PolarStepper::At(float a) {
  const double angle = a;
  if (Carry(angle)) {
    const double x = X_ + Sin_ * R_;
    const double y = Y_ + Cos_ * R_;
    const std::int32_t nx = RoundPixel(x), ny = RoundPixel(y);
    const double limit = 0.5 - Tolerance_;
    if (std::abs(x - nx) < limit && std::abs(y - ny) < limit) {
      Angle_ = angle;
      return {nx, ny};
    }
  }
  return Exact(angle);
}

void PolarStepper::Run(std::span<const float> angles, CanvasPoint* out) {
  CanvasPoint p;
  if (OnePixel(angles, p)) {
    std::fill(out, out + angles.size(), p);
    return;
  }
  for (float a : angles) *out++ = At(a);
}

// The true x and y of every angle lie between those of the ends when
// neither sin nor cos turns in between. Every computed value lies within a
// few units in the last place of the true one, far less than the tolerance,
// and the ends lie at least the tolerance inside p's cell, so each computed
// value between rounds to p too.
bool PolarStepper::OnePixel(std::span<const float> angles, CanvasPoint& p) const {
  if (angles.size() < 3) return false;
  const float lo = std::min(angles.front(), angles.back());
  const float hi = std::max(angles.front(), angles.back());
  for (float a : angles)
    if (!(a >= lo && a <= hi)) return false;
  return OnePixel(angles.front(), angles.back(), p);
}

bool PolarStepper::OnePixel(float first, float last, CanvasPoint& p) const {
  CanvasPoint q;
  return NoTurnBetween(first, last) && Inside(first, p) && Inside(last, q) && p == q;
}

bool PolarStepper::NoTurnBetween(float first, float last) {
  const double lo = std::min(first, last);
  const double hi = std::max(first, last);
  if (!(lo >= -1e6 && hi <= 1e6)) return false;
  // sin turns at pi/2 + k pi, cos at k pi; a margin far above the error of
  // these quotients keeps a turn right at an end from slipping through.
  constexpr double Pi = TwoPi / 2, Margin = 1e-6;
  return std::floor((lo - Pi / 2) / Pi - Margin) == std::floor((hi - Pi / 2) / Pi + Margin) &&
         std::floor(lo / Pi - Margin) == std::floor(hi / Pi + Margin);
}

// PolarPoint's values at a, and whether both lie at least the tolerance
// inside the pixel they round to.
bool PolarStepper::Inside(double a, CanvasPoint& p) const {
  const double x = X_ + std::sin(a) * R_;
  const double y = Y_ + std::cos(a) * R_;
  p = {RoundPixel(x), RoundPixel(y)};
  const double limit = 0.5 - Tolerance_;
  return std::abs(x - p.X) < limit && std::abs(y - p.Y) < limit;
}

// Rotates the carried sin and cos from Angle_ to a; false when a fresh
// library value is due (first point, every 32nd, a long or far step).
bool PolarStepper::Carry(double a) {
  const double d = a - Angle_;
  if (Carried_ < 0 || Carried_ >= 32 || !(std::abs(d) <= 0.125) || !(std::abs(a) <= 1e6))
    return false;
  // Taylor series of sin d and cos d; for |d| <= 1/8 the first term left out
  // is below 1e-18.
  const double d2 = d * d;
  const double sd = d * (1 + d2 * (S3 + d2 * (S5 + d2 * (S7 + d2 * S9))));
  const double cd = 1 + d2 * (C2 + d2 * (C4 + d2 * (C6 + d2 * (C8 + d2 * C10))));
  const double s = Sin_ * cd + Cos_ * sd;
  Cos_ = Cos_ * cd - Sin_ * sd;
  Sin_ = s;
  ++Carried_;
  return true;
}

CanvasPoint PolarStepper::Exact(double a) {
  Sin_ = std::sin(a);
  Cos_ = std::cos(a);
  Angle_ = a;
  Carried_ = 0;
  return {RoundToInt(X_ + Sin_ * R_), RoundToInt(Y_ + Cos_ * R_)};
}

void AngleRadTOXY(float A, float R, std::int32_t& x, std::int32_t& y) {
  const double angle = A;
  const double r = LimitRadius(R);
  x = RoundPixel(std::sin(angle) * r);
  y = RoundPixel(std::cos(angle) * r);
}

AngleMap SegmentAngleMap(const Session& session, std::int32_t i, std::int32_t j) {
  const tSegment& s = SegmentAt(session, i, j);
  const tOrbisk& graph = session.Graph;
  const RenderFrame& frame = session.Frame;
  const double start = (static_cast<double>(graph.DR1) + s.A1) * frame.AngleRes;
  return {graph.Rot + start, s.ADR1, frame.SegmentAngleRes};
}

float CompAngle(const Session& session, std::int32_t i, std::int32_t j, float a1) {
  return SegmentAngleMap(session, i, j).Map(a1);
}

float CompRadius(const Session& session, std::int32_t i, std::int32_t j, float R1) {
  return SegmentRadiusMap(session, i, j).Map(R1);
}

RadiusMap SegmentRadiusMap(const Session& session, std::int32_t i, std::int32_t j) {
  const RenderFrame& frame = session.Frame;
  if (frame.SDR == 0.0f) {
    // The feature being drawn is known when the frame belongs to (i, j).
    const std::int32_t feature = (frame.Band == i && frame.Segment == j) ? frame.Feature : 0;
    throw ArithmeticFault("the segment's radius data range has zero width (RDR2 = RDR1)", i, j,
                          feature);
  }
  const tSegment& s = SegmentAt(session, i, j);
  return {s.RDR1, frame.SDR, frame.SR1, frame.DY};
}

void PlotSegment(Canvas& canvas, float X, float Y, float R1, float R2, float SA, float EA,
                 Colour /*Color*/, long long* pointBudget) {
  EA = FoldEndAngle(SA, EA);
  std::int32_t n = StepCount(std::min<double>(R2, VisibleRadius(canvas, X, Y)), SA, EA);
  if (pointBudget != nullptr) {
    if (*pointBudget < 2LL * n + 5) n = 1;
    *pointBudget -= 2LL * n + 5;
  }
  const float a1 = AdjustAngle(SA);
  const float a2 = AdjustAngle(EA);
  // Computed in double, kept as a 32-bit float like every layout value.
  const float step = ToFloat((static_cast<double>(a2) - a1) / n);

  if (a1 == a2) {  // radial line
    const CanvasPoint from = PolarPoint(X, Y, a1, R1);
    const CanvasPoint to = PolarPoint(X, Y, a1, R2);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    return;
  }

  PolarStepper inner(X, Y, R1);
  if (R1 == R2) {  // unfilled arc
    const CanvasPoint from = inner.At(a1);
    canvas.MoveTo(from.X, from.Y);
    float a = a1;
    for (std::int32_t k = 0; k < n; ++k) {
      a += step;  // repeated 32-bit addition, as the outline points were placed
      const CanvasPoint p = inner.At(a);
      canvas.LineTo(p.X, p.Y);
    }
    const CanvasPoint to = inner.At(a2);
    canvas.LineTo(to.X, to.Y);
    return;
  }

  // Filled annular sector: 2n + 5 points.
  PolarStepper outer(X, Y, R2);
  std::vector<CanvasPoint> points;
  points.reserve(2 * static_cast<std::size_t>(n) + 5);
  points.push_back(inner.At(a1));
  points.push_back(outer.At(a1));
  float a = a1;
  for (std::int32_t k = 0; k < n; ++k) {
    a += step;
    points.push_back(outer.At(a));
  }
  points.push_back(outer.At(a2));
  points.push_back(inner.At(a2));
  a = a2;
  for (std::int32_t k = 0; k < n; ++k) {
    a -= step;
    points.push_back(inner.At(a));
  }
  points.push_back(inner.At(a1));
  canvas.Polygon(points);
}

}  // namespace orbisk
