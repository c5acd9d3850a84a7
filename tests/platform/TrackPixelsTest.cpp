// Heat-map cells and bars on the real raster picture, read at the pixels
// their geometry fixes, from small scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/CanvasTestSupport.h"
#include "render/PolarGeometry.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

constexpr const char* OneSegment =
    "qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\nsegment=segment:1\n"
    "segment.angledatarange=0,100\nsegment.radiusdatarange=0,100\n";

class TrackPixels : public ::testing::Test {
 protected:
  void Render(const std::string& features) {
    ASSERT_TRUE(ParseGraph(S, OneSegment + features));
    OrbiskToBM(S, *Picture.Canvas);
  }

  // The colour at data angle a and data radius r of segment 1.
  Colour At(float a, float r) {
    const float angle = AdjustAngle(CompAngle(S, 1, 1, a));
    const double radius = CompRadius(S, 1, 1, r);
    return Picture.At(static_cast<int>(std::lround(500 + std::sin(angle) * radius)),
                      static_cast<int>(std::lround(500 + std::cos(angle) * radius)));
  }

  Session S;
  test::CanvasPicture Picture{1000, 1000};
};

TEST_F(TrackPixels, HeatMapCellCentresShowThePalette) {
  Render("feature=type:heatmap\nPalette=Blue,White,Red\nScale=-3,3\nDimension=4,2\n"
         "RowData1=0;3;-3;1\nRowData2=1.5;-1\n// end of heatmap\n");
  struct Cell {
    float a, r;
    Colour colour;
  } cells[] = {
      {12.5f, 25, MakeColour(255, 255, 255)}, {37.5f, 25, MakeColour(255, 0, 0)},
      {62.5f, 25, MakeColour(0, 0, 255)},     {87.5f, 25, MakeColour(255, 170, 170)},
      {12.5f, 75, MakeColour(255, 128, 128)}, {37.5f, 75, MakeColour(170, 170, 255)},
      {62.5f, 75, MakeColour(255, 255, 255)},  // a row short of values: middle colour
  };
  for (const Cell& c : cells) EXPECT_EQ(At(c.a, c.r), c.colour) << c.a << "," << c.r;
}

TEST_F(TrackPixels, LoneBarSpansNineTenthsOfTheSegment) {
  Render("segment.color=white\nbrush.color=red\nfeature=type:barseries\nydata=5\n//\n");
  const Colour red = MakeColour(255, 0, 0);
  // The bar runs from 4.5 to 94.5 of the 0..100 range, radius 0..5 of 0..5.5.
  EXPECT_NE(At(3.5f, 2.5f), red);
  EXPECT_EQ(At(5.5f, 2.5f), red);
  EXPECT_EQ(At(93.5f, 2.5f), red);
  EXPECT_NE(At(95.5f, 2.5f), red);
  EXPECT_EQ(At(50, 4.8f), red);
  EXPECT_NE(At(50, 5.3f), red);
}

// A translucent block over a red, a lime and a white part of the segment.
TEST_F(TrackPixels, TranslucentColoursBlendOverWhatIsThere) {
  Render("segment.color=white\npen.color=none\nbrush.color=red\n"
         "feature=type:segment;data:0,50,0,60\nbrush.color=lime\n"
         "feature=type:segment;data:50,100,0,60\nbrush.color=rgba(0,0,255,128)\n"
         "feature=type:segment;data:25,75,40,80\nbrush.color=rgba(0,0,0,0)\n"
         "feature=type:segment;data:0,100,85,95\n");
  struct Point {
    float a, r;
    Colour colour;
  } points[] = {
      {37.5f, 50, MakeColour(127, 0, 128)},   {62.5f, 50, MakeColour(0, 127, 128)},
      {50, 70, MakeColour(127, 127, 255)},    {10, 50, MakeColour(255, 0, 0)},
      {50, 90, MakeColour(255, 255, 255)},  // alpha 0 draws nothing
  };
  for (const Point& p : points) EXPECT_EQ(At(p.a, p.r), p.colour) << p.a << "," << p.r;
}

// A palette with a translucent end blends its alpha like its channels.
TEST_F(TrackPixels, HeatMapPaletteBlendsItsAlpha) {
  Render("segment.color=white\nfeature=type:heatmap\nPalette=Blue,White,rgba(255,0,0,128)\n"
         "Scale=-3,3\nDimension=3,1\nRowData1=3;1.5;0\n// end of heatmap\n");
  // rgba(255,0,0,128), then rgba(255,128,128,192) over white, then white.
  EXPECT_EQ(At(100 / 6.0f, 50), MakeColour(255, 127, 127));
  EXPECT_EQ(At(50, 50), MakeColour(255, 159, 159));
  EXPECT_EQ(At(500 / 6.0f, 50), MakeColour(255, 255, 255));
}

}  // namespace
}  // namespace orbisk
