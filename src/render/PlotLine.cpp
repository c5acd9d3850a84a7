#include "render/PlotLine.h"

#include <vector>

#include "model/ScriptText.h"
#include "platform/Canvas.h"
#include "render/PolarGeometry.h"

namespace orbisk {

void PlotLine(Canvas& canvas, std::int32_t Mode, float X, float Y, std::string_view TheList) {
  if (Mode != 1) return;
  // Points go to the canvas in batches of a fixed size, each starting where
  // the last one ended (a MoveTo there changes no pixel), so that a line of
  // millions of points needs no buffer of their size.
  constexpr std::size_t Batch = 4096;
  std::vector<CanvasPoint> points;
  points.reserve(Batch);
  std::string_view rest = TheList;
  // At least once: an empty list still moves to the centre.
  do {
    std::string_view radiusText = GetArgument(rest, ";");
    const std::string_view angleText = GetArgument(radiusText, ",");
    const float angle = ToFloat(ReadNumber(angleText));
    const float radius = ToFloat(ReadNumber(radiusText));
    points.push_back(PolarPoint(X, Y, AdjustAngle(angle), radius));
    if (points.size() == Batch && !rest.empty()) {
      canvas.Polyline(points);
      points.erase(points.begin(), points.end() - 1);
    }
  } while (!rest.empty());
  canvas.Polyline(points);
}

}  // namespace orbisk
