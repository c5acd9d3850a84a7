// Points anywhere in the int32 range: nothing may hang or crash, and what
// shows on the picture is the visible part of the true shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "CanvasTestSupport.h"

namespace orbisk::test {
namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Far = 2000000000;

TEST(QtCanvasFar, LinesShowTheirVisiblePart) {
  struct Case {
    CanvasPoint From, To;
    PixelSet Expected;
  };
  PixelSet diagonal;
  for (int i = 0; i < 60; ++i) diagonal.insert({i, i});
  const Case cases[] = {
      {{Min32, 5}, {Max32, 5}, Box(0, 5, 59, 5)},
      {{7, Max32}, {7, Min32}, Box(7, 0, 7, 59)},
      {{-Far / 2, -Far / 2}, {Far / 2, Far / 2}, diagonal},
      {{Min32, Min32}, {Min32, Max32}, {}},
      {{30, 30}, {Max32, 30}, Box(30, 30, 59, 30)},
  };
  for (const Case& c : cases) {
    CanvasPicture picture;
    picture.Canvas->SetPenColor(Black);
    picture.Canvas->MoveTo(c.From.X, c.From.Y);
    picture.Canvas->LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(picture.Painted(), c.Expected) << c.From.X << "," << c.From.Y;
  }
}

TEST(QtCanvasFar, PolygonsAreFilledAndOutlinedWhereTheyShow) {
  struct Case {
    std::vector<CanvasPoint> Points;
    PixelSet Black, Red;
  };
  const Case cases[] = {
      // Encloses the picture: all brush, the outline is far away.
      {{{-Far, -Far}, {Far, -Far}, {0, Far}}, {}, Box(0, 0, 59, 59)},
      // A half plane from row 30 down: the top edge shows as pen.
      {{{Min32, 30}, {Max32, 30}, {Max32, Max32}, {Min32, Max32}},
       Box(0, 30, 59, 30),
       Box(0, 31, 59, 59)},
      // Entirely off the picture.
      {{{Far, Far}, {Max32, Far}, {Max32, Max32}}, {}, {}},
  };
  for (const Case& c : cases) {
    CanvasPicture picture;
    picture.Canvas->SetPenColor(Black);
    picture.Canvas->SetBrushColor(Red);
    picture.Canvas->Polygon(c.Points);
    PixelSet black, red;
    for (const auto& [x, y] : picture.Painted()) {
      (picture.At(x, y) == Black ? black : red).insert({x, y});
    }
    EXPECT_EQ(black, c.Black) << c.Points[0].X << "," << c.Points[0].Y;
    EXPECT_EQ(red, c.Red) << c.Points[0].X << "," << c.Points[0].Y;
  }
}

TEST(QtCanvasFar, BoxesAroundThePictureFillIt) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Black);
  picture.Canvas->SetBrushColor(Red);
  picture.Canvas->Ellipse(-Far, -Far, Far, Far);
  EXPECT_EQ(picture.Colours(), (std::set<Colour>{Red}));

  CanvasPicture band;
  band.Canvas->SetPenColor(Black);
  band.Canvas->SetBrushColor(Red);
  band.Canvas->Rectangle(Min32, 20, Max32, 41);
  EXPECT_EQ(band.At(30, 19), White);
  EXPECT_EQ(band.At(30, 20), Black);
  EXPECT_EQ(band.At(30, 30), Red);
  EXPECT_EQ(band.At(30, 40), Black);
  EXPECT_EQ(band.At(30, 41), White);
}

// A huge ellipse whose rim crosses the picture: the rim there is almost
// straight, at the right place.
TEST(QtCanvasFar, HugeEllipseRimCrossesAtItsPlace) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(ColourNone);
  picture.Canvas->SetBrushColor(Red);
  // Centre (30, 30 + 1e9), radius 1e9 + 1: the top of the rim is row 29.
  picture.Canvas->Ellipse(30 - 1000000001, 29, 30 + 1000000002, 29 + 2000000003);
  EXPECT_EQ(picture.At(30, 27), White);
  EXPECT_EQ(picture.At(30, 31), Red);
  EXPECT_EQ(picture.At(0, 31), Red);
  EXPECT_EQ(picture.At(59, 31), Red);
}

TEST(QtCanvasFar, AbsurdPenWidthsAreLimitedButCoverThePicture) {
  for (const std::int32_t width : {Max32, 100000}) {
    CanvasPicture picture;
    picture.Canvas->SetPenColor(Black);
    picture.Canvas->SetPenWidth(width);
    picture.Canvas->MoveTo(Min32, Min32);
    picture.Canvas->LineTo(Max32, Max32);
    picture.Canvas->MoveTo(30, 30);
    picture.Canvas->LineTo(31, 30);
    picture.Canvas->SetBrushColor(Red);
    picture.Canvas->Polygon(std::vector<CanvasPoint>{{0, 0}, {Far, 0}, {0, Far}});
    EXPECT_EQ(picture.Colours(), (std::set<Colour>{Black})) << width;
  }
}

}  // namespace
}  // namespace orbisk::test
