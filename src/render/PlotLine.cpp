#include "render/PlotLine.h"

#include "model/ScriptText.h"
#include "platform/Canvas.h"
#include "render/PolarGeometry.h"

namespace orbisk {

void PlotLine(Canvas& canvas, std::int32_t Mode, float X, float Y, std::string_view TheList) {
  if (Mode != 1) return;
  std::string_view rest = TheList;
  bool first = true;
  // At least once: an empty list still moves to the centre.
  do {
    std::string_view radiusText = GetArgument(rest, ";");
    const std::string_view angleText = GetArgument(radiusText, ",");
    const float angle = ToFloat(ReadNumber(angleText));
    const float radius = ToFloat(ReadNumber(radiusText));
    const CanvasPoint p = PolarPoint(X, Y, AdjustAngle(angle), radius);
    if (first) {
      canvas.MoveTo(p.X, p.Y);
      first = false;
    } else {
      canvas.LineTo(p.X, p.Y);
    }
  } while (!rest.empty());
}

}  // namespace orbisk
