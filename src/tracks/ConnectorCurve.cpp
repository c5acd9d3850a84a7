#include "tracks/ConnectorCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/ScriptText.h"
#include "render/PolarGeometry.h"

namespace orbisk {

std::optional<ParabelCoefficients> Parabel(float x1, float y1, float x2, float y2, float x3,
                                           float y3) {
  if (x1 == x2) x1 = x1 - 0.1f;
  if (x2 == x3) x3 = x3 + 0.1f;
  if (x1 == x3) x3 = x3 + 0.05f;
  const double X1 = x1, X2 = x2, X3 = x3, Y1 = y1, Y2 = y2, Y3 = y3;
  const double D = (X1 - X2) * (X1 - X3) * (X2 - X3);
  const double Q = X1 * X1 * X2 - X1 * X2 * X2;
  // Far coordinates can defeat the nudges (a float of 10^7 does not move by
  // 0.1), and a point on column 0 zeroes Q.
  if (D == 0 || Q == 0) return std::nullopt;
  ParabelCoefficients p;
  p.a = ToFloat((X3 * (Y2 - Y1) + X2 * (Y1 - Y3) + X1 * (Y3 - Y2)) / D);
  const double c =
      (X1 * X1 * (X2 * Y3 - X3 * Y2) + X1 * (X3 * X3 * Y2 - X2 * X2 * Y3) +
       X2 * X3 * (X2 - X3) * Y1) / D;
  p.c = ToFloat(c);
  p.b = ToFloat((X1 * X1 * Y2 - X2 * X2 * Y1) / Q - static_cast<double>(p.c) * (X1 * X1 - X2 * X2) / Q);
  return p;
}

CurveColumns VisibleCurveColumns(std::int32_t width, std::int32_t height) {
  // Wider than any pen the canvas draws with (capped at the larger side plus
  // 1024), so a straight run beyond it never touches the picture.
  const std::int64_t margin = 2 * static_cast<std::int64_t>(std::max(width, height)) + 2048;
  return {-margin, static_cast<std::int64_t>(width) + margin};
}

std::int64_t CurvePointCount(const CanvasPoint& from, const CanvasPoint& to) {
  const std::int64_t d = std::llabs(static_cast<std::int64_t>(to.X) - from.X);
  return d > 1 ? d - 1 : 0;
}

void AppendCurve(std::vector<CanvasPoint>& outline, const CanvasPoint& from, const CanvasPoint& to,
                 const ParabelCoefficients& p, const CurveColumns& columns) {
  const std::int64_t count = CurvePointCount(from, to);
  if (count == 0) return;
  const std::int64_t step = from.X > to.X ? -1 : 1;
  // The columns visited are from.x .. from.x + (count - 1) * step; keep the
  // part inside `columns`.
  std::int64_t first = from.X, last = from.X + (count - 1) * step;
  if (step < 0) std::swap(first, last);
  first = std::max(first, columns.Low);
  last = std::min(last, columns.High);
  if (first > last) return;
  const double a = p.a, b = p.b, c = p.c;
  auto y = [&](std::int64_t x) {
    const double X = static_cast<double>(x);
    return RoundPixel(a * X * X + b * X + c);
  };
  if (step > 0) {
    for (std::int64_t x = first; x <= last; ++x)
      outline.push_back({static_cast<std::int32_t>(x), y(x)});
  } else {
    for (std::int64_t x = last; x >= first; --x)
      outline.push_back({static_cast<std::int32_t>(x), y(x)});
  }
}

CanvasPoint BezierControl(const CanvasPoint& from, const CanvasPoint& to,
                          const CanvasPoint& centre, double pull) {
  const double mx = (static_cast<double>(from.X) + to.X) / 2;
  const double my = (static_cast<double>(from.Y) + to.Y) / 2;
  return {RoundToInt(mx + pull * (centre.X - mx)), RoundToInt(my + pull * (centre.Y - my))};
}

void AppendBezier(std::vector<CanvasPoint>& outline, const CanvasPoint& from,
                  const CanvasPoint& control, const CanvasPoint& to) {
  const double x0 = from.X, y0 = from.Y, x1 = control.X, y1 = control.Y, x2 = to.X, y2 = to.Y;
  const double length = std::hypot(x1 - x0, y1 - y0) + std::hypot(x2 - x1, y2 - y1);
  const double steps = std::clamp(std::ceil(length / 4), 2.0, 256.0);
  const int n = static_cast<int>(steps);
  const std::size_t at = outline.size();
  outline.resize(at + static_cast<std::size_t>(n - 1));
  CanvasPoint* out = outline.data() + at;
  // Every point is a blend of the three with weights summing to 1: within
  // the range where RoundPixel is the plain shifted sum when they are, which
  // lets the loop run without a branch.
  const double far = std::max({std::abs(x0), std::abs(x1), std::abs(x2), std::abs(y0),
                               std::abs(y1), std::abs(y2)});
  if (far < 5e8) {
    constexpr double Shift = 6755399441055744.0;  // as RoundPixel rounds
    for (int i = 1; i < n; ++i) {
      const double t = i / steps, u = 1 - t;
      const double a = u * u, b = 2 * u * t, c = t * t;
      out[i - 1] = {static_cast<std::int32_t>(((a * x0 + b * x1 + c * x2) + Shift) - Shift),
                    static_cast<std::int32_t>(((a * y0 + b * y1 + c * y2) + Shift) - Shift)};
    }
    return;
  }
  for (int i = 1; i < n; ++i) {
    const double t = i / steps, u = 1 - t;
    const double a = u * u, b = 2 * u * t, c = t * t;
    out[i - 1] = {RoundPixel(a * x0 + b * x1 + c * x2), RoundPixel(a * y0 + b * y1 + c * y2)};
  }
}

}  // namespace orbisk
