#include "app/ViewMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace orbisk {
namespace {

TEST(ZoomSteps, SkipMinusOneBothWays) {
  // From 0: out, out, in, in.
  std::int32_t zoom = 0;
  std::vector<std::int32_t> seen;
  for (const bool in : {false, false, true, true}) {
    zoom = in ? ZoomInStep(zoom) : ZoomOutStep(zoom);
    seen.push_back(zoom);
  }
  EXPECT_EQ(seen, (std::vector<std::int32_t>{-2, -3, -2, 1}));
  EXPECT_EQ(ZoomOutStep(1), 0);
  EXPECT_EQ(ZoomInStep(0), 1);
}

TEST(ZoomSteps, StopAtTheirBounds) {
  std::int32_t in = 0, out = 0;
  for (int i = 0; i < 1000; ++i) {
    in = ZoomInStep(in);
    out = ZoomOutStep(out);
  }
  EXPECT_DOUBLE_EQ(ZoomFactor(in), 10.0);
  EXPECT_DOUBLE_EQ(ZoomFactor(out), 0.1);
}

TEST(ZoomFactor, ScalesThePictureSide) {
  struct Case {
    std::int32_t Zoom, Side;
  };
  const Case cases[] = {{-4, 714}, {-3, 769}, {-2, 833}, {0, 1000},
                        {1, 1250}, {2, 1500}, {3, 1750}, {4, 2000}};
  for (const Case& c : cases) EXPECT_EQ(ZoomedSide(1000, c.Zoom), c.Side) << c.Zoom;
}

TEST(ViewToPicture, UndoesZoomAndScroll) {
  struct Case {
    std::int32_t X, Y, ScrollH, ScrollV, Zoom;
    PixelPoint Expect;
  };
  const Case cases[] = {
      {750, 300, 0, 0, 2, {500, 200}},
      {10, 20, 200, 0, 0, {210, 20}},
      {100, 100, 0, 0, -2, {120, 120}},
      {10, 0, 0, 0, -3, {13, 0}},   // 10 x 1.3f
      {5, 5, 0, 0, 4, {2, 2}},      // 2.5 rounds to even
      {3, 7, 1, 1, 1, {3, 6}},      // 4 / 1.25 and 8 / 1.25
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ViewToPicture(c.X, c.Y, c.ScrollH, c.ScrollV, c.Zoom), c.Expect)
        << c.X << "," << c.Y << " zoom " << c.Zoom;
  }
}

}  // namespace
}  // namespace orbisk
