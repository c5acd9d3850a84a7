#include "render/PolarGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/Limits.h"
#include "model/ScriptText.h"
#include "model/Session.h"
#include "platform/Canvas.h"
#include "render/SegmentAccess.h"

namespace orbisk {
namespace {

// 2pi as the original program wrote it.
constexpr double TwoPi = 6.283185307179586;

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

float AdjustAngle(float a) { return ToFloat((180.0 - a) / 360.0 * TwoPi); }

void AngleRadTOXY(float A, float R, std::int32_t& x, std::int32_t& y) {
  const double angle = A;
  const double r = LimitRadius(R);
  x = RoundToInt(std::sin(angle) * r);
  y = RoundToInt(std::cos(angle) * r);
}

float CompAngle(const Session& session, std::int32_t i, std::int32_t j, float a1) {
  const tSegment& s = SegmentAt(session, i, j);
  const tOrbisk& graph = session.Graph;
  const RenderFrame& frame = session.Frame;
  const double start = (static_cast<double>(graph.DR1) + s.A1) * frame.AngleRes;
  return ToFloat(graph.Rot + start + (static_cast<double>(a1) - s.ADR1) * frame.SegmentAngleRes);
}

float CompRadius(const Session& session, std::int32_t i, std::int32_t j, float R1) {
  const RenderFrame& frame = session.Frame;
  if (frame.SDR == 0.0f) {
    // The feature being drawn is known when the frame belongs to (i, j).
    const std::int32_t feature = (frame.Band == i && frame.Segment == j) ? frame.Feature : 0;
    throw ArithmeticFault("the segment's radius data range has zero width (RDR2 = RDR1)", i, j,
                          feature);
  }
  const tSegment& s = SegmentAt(session, i, j);
  const double share = (static_cast<double>(R1) - s.RDR1) / frame.SDR * 100.0;
  return ToFloat(frame.SR1 + frame.DY * share / 100.0);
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

  if (R1 == R2) {  // unfilled arc
    const CanvasPoint from = PolarPoint(X, Y, a1, R1);
    canvas.MoveTo(from.X, from.Y);
    float a = a1;
    for (std::int32_t k = 0; k < n; ++k) {
      a += step;  // repeated 32-bit addition, as the outline points were placed
      const CanvasPoint p = PolarPoint(X, Y, a, R1);
      canvas.LineTo(p.X, p.Y);
    }
    const CanvasPoint to = PolarPoint(X, Y, a2, R1);
    canvas.LineTo(to.X, to.Y);
    return;
  }

  // Filled annular sector: 2n + 5 points.
  std::vector<CanvasPoint> points;
  points.reserve(2 * static_cast<std::size_t>(n) + 5);
  points.push_back(PolarPoint(X, Y, a1, R1));
  points.push_back(PolarPoint(X, Y, a1, R2));
  float a = a1;
  for (std::int32_t k = 0; k < n; ++k) {
    a += step;
    points.push_back(PolarPoint(X, Y, a, R2));
  }
  points.push_back(PolarPoint(X, Y, a2, R2));
  points.push_back(PolarPoint(X, Y, a2, R1));
  a = a2;
  for (std::int32_t k = 0; k < n; ++k) {
    a -= step;
    points.push_back(PolarPoint(X, Y, a, R1));
  }
  points.push_back(PolarPoint(X, Y, a1, R1));
  canvas.Polygon(points);
}

}  // namespace orbisk
