/*
 * Tests the view's zoom arithmetic: integer zoom steps, ZoomFactor and ZoomedSide for the scale a
 * step stands for, ViewToPicture for mapping a view point back to picture pixels, and FitZoom for
 * the largest step that shows a whole picture. By the expected sides, a positive step z scales by
 * 1 + z/4. A step of -2 or below scales by 1/(1 + |z|/10); for example, -3 gives 1000/1.3 = 769.
 */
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
  // Stepping in from -2 jumps straight to 1, over both -1 and 0.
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
  // The bounds are the steps 36 and -90: 1 + 36/4 = 10 and 1/(1 + 90/10) = 0.1.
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
  // The scroll offset is added before dividing by the factor. With zoom 1 and scroll 1, (3 +
  // 1)/1.25 = 3.2 gives 3.
  for (const Case& c : cases) {
    EXPECT_EQ(ViewToPicture(c.X, c.Y, c.ScrollH, c.ScrollV, c.Zoom), c.Expect)
        << c.X << "," << c.Y << " zoom " << c.Zoom;
  }
}

}  // namespace
}  // namespace orbisk

namespace orbisk {
namespace {

TEST(ViewMath, FitZoomShowsTheWholePicture) {
  struct Case {
    std::int32_t W, H, AreaW, AreaH, Zoom;
  };
  const Case cases[] = {
      {1000, 1000, 1000, 1000, 0},   // fits as it is
      {1000, 1000, 1500, 1500, 2},   // 1.5 times
      {3000, 3000, 800, 600, -40},   // a tenth of 3000 * 5 = 600
      {1000, 1000, 10, 10, -90},     // the smallest step, even when it does not fit
      {10, 10, 5000, 5000, 36},      // the largest step
  };
  for (const Case& c : cases) {
    const std::int32_t zoom = FitZoom(c.W, c.H, c.AreaW, c.AreaH);
    EXPECT_EQ(zoom, c.Zoom) << c.W << " in " << c.AreaW << "x" << c.AreaH;
    // Inside the bounds, the step after the fitted one must overflow the area on at least one
    // side, so FitZoom picks the largest step that fits.
    if (zoom > -90 && zoom < 36) {  // the next step in would not fit
      const std::int32_t in = ZoomInStep(zoom);
      EXPECT_TRUE(ZoomedSide(c.W, in) > c.AreaW || ZoomedSide(c.H, in) > c.AreaH);
    }
  }
}

}  // namespace
}  // namespace orbisk
