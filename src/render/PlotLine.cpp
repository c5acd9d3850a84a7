/*
 * Draws a polyline through polar points around (X, Y) read from a list of angle and radius pairs.
 * LinePath hands the canvas batches of up to 4096 points, and Finish draws whatever remains.
 */
#include "render/PlotLine.h"

#include "model/ScriptText.h"
#include "render/PolarGeometry.h"

namespace orbisk {
namespace {

constexpr std::size_t Batch = 4096;

}  // namespace

LinePath::LinePath(Canvas& canvas, float X, float Y) : TheCanvas(canvas), X(X), Y(Y) {
  Points.reserve(Batch);
}

void LinePath::Add(float angle, float radius) {
  if (Points.size() == Batch) {
    TheCanvas.Polyline(Points);
    // Keeping the last point makes the next batch start where this one ended, so the line stays
    // unbroken.
    Points.erase(Points.begin(), Points.end() - 1);
  }
  Points.push_back(PolarPoint(X, Y, AdjustAngle(angle), radius));
}

void LinePath::Finish() {
  TheCanvas.Polyline(Points);
  Points.clear();
}

void PlotLine(Canvas& canvas, std::int32_t Mode, float X, float Y, std::string_view TheList) {
  if (Mode != 1) return;
  LinePath line(canvas, X, Y);
  std::string_view rest = TheList;
  // At least once: an empty list still moves to the centre.
  do {
    std::string_view radiusText = GetArgument(rest, ";");
    const std::string_view angleText = GetArgument(radiusText, ",");
    line.Add(ToFloat(ReadNumber(angleText)), ToFloat(ReadNumber(radiusText)));
  } while (!rest.empty());
  line.Finish();
}

}  // namespace orbisk
