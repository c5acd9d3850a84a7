// Polygons whose outlines run straight through many vertices (curves with a
// vertex per pixel column) are drawn exactly as with those vertices left out;
// vertices where the outline turns back or stands still are kept.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"

namespace orbisk::test {
namespace {

QImage Draw(const std::vector<CanvasPoint>& points, std::int32_t penWidth) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Red);
  picture.Canvas->SetPenWidth(penWidth);
  picture.Canvas->SetBrushColor(Blue);
  picture.Canvas->Polygon(points);
  return picture.Finish();
}

TEST(QtCanvasStraightRuns, DrawLikeTheOutlineWithoutThem) {
  struct Case {
    const char* Name;
    std::vector<CanvasPoint> Dense, Sparse;
  };
  const std::vector<Case> cases = {
      {"straight runs",
       {{5, 5}, {10, 5}, {15, 5}, {40, 5}, {40, 12}, {40, 40}, {30, 30}, {20, 20}, {5, 5}},
       {{5, 5}, {40, 5}, {40, 40}, {5, 5}}},
      // A spike back along the same line and a repeated vertex are turns, not
      // runs: leaving them out would change the outline.
      {"spike and repeat",
       {{5, 5}, {40, 5}, {50, 5}, {30, 5}, {30, 5}, {40, 40}, {5, 5}},
       {{5, 5}, {50, 5}, {30, 5}, {30, 5}, {40, 40}, {5, 5}}},
  };
  for (const Case& c : cases) {
    for (const std::int32_t width : {1, 3}) {
      EXPECT_EQ(Draw(c.Dense, width), Draw(c.Sparse, width)) << c.Name << ", pen " << width;
    }
  }
  // The spike's tip is drawn.
  const QImage spike = Draw(cases[1].Dense, 1);
  EXPECT_EQ(spike.pixel(45, 5) & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
}  // namespace orbisk::test
