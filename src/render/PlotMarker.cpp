/*
 * Draws one marker symbol at a polar anchor. The anchor becomes a canvas point, a box reaching EA
 * pixels each way is rounded around it, and the symbol fills that box. Circle and square go
 * straight to the canvas. The triangles and the diamond are closed point lists handed to Polygon.
 */
#include "render/PlotMarker.h"

#include <cmath>
#include <cstdint>

#include "canvas/Canvas.h"
#include "model/ScriptText.h"
#include "render/PolarGeometry.h"

namespace orbisk {
namespace {

// The rounded corners and centre of a marker's box. Huge or negative half
// sizes saturate at the int32 range; an inverted box is the canvas's to
// order.
struct MarkerBox {
  std::int32_t Left, Top, Right, Bottom, CX, CY;
};

MarkerBox BoxAround(double cx, double cy, double h) {
  return {RoundToInt(cx - h), RoundToInt(cy - h), RoundToInt(cx + h),
          RoundToInt(cy + h), RoundToInt(cx),     RoundToInt(cy)};
}

void Triangle(Canvas& canvas, const MarkerBox& b, bool apexUp) {
  const std::int32_t base = apexUp ? b.Bottom : b.Top;
  const std::int32_t apex = apexUp ? b.Top : b.Bottom;
  const CanvasPoint points[] = {{b.Left, base}, {b.CX, apex}, {b.Right, base}, {b.Left, base}};
  canvas.Polygon(points);
}

void Diamond(Canvas& canvas, const MarkerBox& b) {
  const CanvasPoint points[] = {
      {b.CX, b.Top}, {b.Right, b.CY}, {b.CX, b.Bottom}, {b.Left, b.CY}, {b.CX, b.Top}};
  canvas.Polygon(points);
}

}  // namespace

void PlotMarker(Canvas& canvas, float X, float Y, float R1, float /*R2*/, float SA, float EA,
                MarkerSymbol symbol) {
  const double theta = AdjustAngle(SA);
  const double r = LimitRadius(R1);
  // For example, SA = 0 adjusts to pi, where sin is 0 and cos is -1, so the centre lands at (X, Y
  // - r). EA is the box's half size, so EA = 5 spans about 10 pixels.
  const MarkerBox b = BoxAround(X + std::sin(theta) * r, Y + std::cos(theta) * r, EA);
  switch (symbol) {
    case MarkerSymbol::Circle: return canvas.Ellipse(b.Left, b.Top, b.Right, b.Bottom);
    case MarkerSymbol::Square: return canvas.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
    case MarkerSymbol::Triangle: return Triangle(canvas, b, true);
    case MarkerSymbol::DownTriangle: return Triangle(canvas, b, false);
    case MarkerSymbol::Diamond: return Diamond(canvas, b);
    case MarkerSymbol::None: return;
  }
}

}  // namespace orbisk
