// Markers far larger than the picture, on the Qt canvas: the circle that
// covers the picture fills it, one that passes it by draws nothing, and one
// whose outline crosses the picture divides it where the outline runs.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "render/PlotMarker.h"

namespace orbisk::test {
namespace {

// A circle marker of half size h whose centre lies d pixels left of the
// picture's centre (100, 100), drawn with a red brush and a blue pen.
CanvasPicture& Circle(CanvasPicture& picture, float d, float h, int times = 1) {
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->SetPenColor(Blue);
  picture.Canvas->SetPenWidth(5);
  for (int k = 0; k < times; ++k)
    PlotMarker(*picture.Canvas, 100, 100, d, 0, 270, h, MarkerSymbol::Circle);
  return picture;
}

TEST(PlotMarkerPixels, CircleCoveringThePictureFillsIt) {
  CanvasPicture picture(200, 200);
  // Many of them: each must stay cheap.
  EXPECT_EQ(Circle(picture, 0, 1e9f, 2000).Colours(), (std::set<Colour>{Red}));
}

TEST(PlotMarkerPixels, CircleMissingThePictureDrawsNothing) {
  CanvasPicture picture(200, 200);
  // Centre 1.6e7 pixels to the left, radius 1e7: far short of the picture.
  EXPECT_TRUE(Circle(picture, 1.6e7f, 1e7f, 2000).Painted().empty());
}

TEST(PlotMarkerPixels, CircleCrossingThePictureDividesIt) {
  CanvasPicture picture(200, 200);
  // The right edge of the circle runs through x = 100 (nearly straight).
  Circle(picture, 1e7f, 1e7f);
  EXPECT_EQ(picture.At(50, 100), Red);
  EXPECT_EQ(picture.At(100, 100), Blue);
  EXPECT_EQ(picture.At(150, 100), White);
}

}  // namespace
}  // namespace orbisk::test
