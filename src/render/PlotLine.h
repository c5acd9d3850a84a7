#pragma once
// The open polyline of a line feature.
#include <cstdint>
#include <string_view>
#include <vector>

#include "canvas/Canvas.h"

namespace orbisk {

// One open polyline fed point by point: a MoveTo to the first point, a LineTo
// to each further one. The points go to the canvas in batches of a fixed
// size, each starting where the last one ended (a MoveTo there changes no
// pixel), so that a line of millions of points needs no buffer of their size.
class LinePath {
 public:
  LinePath(Canvas& canvas, float X, float Y);
  // A point in absolute degrees and pixels about (X, Y).
  void Add(float angle, float radius);
  // Draws the points not yet handed over; called once, after the last Add.
  void Finish();

 private:
  Canvas& TheCanvas;
  double X;
  double Y;
  std::vector<CanvasPoint> Points;
};

// Draws the points of TheList ("angle,radius;angle,radius;..." in absolute
// degrees and pixels about (X, Y)) as one polyline with the canvas pen: a
// MoveTo to the first point, a LineTo to each further one. Unreadable parts
// read as 0. Mode other than 1 draws nothing.
void PlotLine(Canvas& canvas, std::int32_t Mode, float X, float Y, std::string_view TheList);

}  // namespace orbisk
