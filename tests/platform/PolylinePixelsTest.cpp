// The Qt canvas draws a polyline in batches; its pixels must be those of a
// MoveTo and one LineTo per point.
#include <gtest/gtest.h>

#include <vector>

#include "CanvasTestSupport.h"

namespace orbisk::test {
namespace {

TEST(PolylinePixels, SameAsOneLineToPerPoint) {
  std::vector<CanvasPoint> points;
  std::uint32_t state = 7;
  for (int k = 0; k < 10000; ++k) {
    state = state * 1664525u + 1013904223u;
    points.push_back({static_cast<std::int32_t>(state % 140) - 20,
                      static_cast<std::int32_t>((state >> 12) % 140) - 20});
    if (k % 97 == 0) points.push_back(points.back());         // a line of length 0
    if (k % 501 == 0) points.push_back({-2000000000, 60});   // far outside
  }
  for (const std::int32_t width : {0, 1, 3}) {
    CanvasPicture batched(100, 100), single(100, 100);
    for (CanvasPicture* p : {&batched, &single}) {
      p->Canvas->SetPenColor(Blue);
      p->Canvas->SetPenWidth(width);
    }
    batched.Canvas->Polyline(points);
    single.Canvas->MoveTo(points[0].X, points[0].Y);
    for (std::size_t k = 1; k < points.size(); ++k) single.Canvas->LineTo(points[k].X, points[k].Y);
    // Both end at the last point.
    batched.Canvas->LineTo(50, 50);
    single.Canvas->LineTo(50, 50);
    EXPECT_EQ(batched.Finish(), single.Finish()) << "pen width " << width;
  }
}

}  // namespace
}  // namespace orbisk::test
