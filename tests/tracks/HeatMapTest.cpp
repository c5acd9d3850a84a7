#include <gtest/gtest.h>

#include <string>

#include "model/ArithmeticFault.h"
#include "model/Colour.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "render/PolarGeometry.h"
#include "render/RenderTestModel.h"
#include "tracks/HeatMap.h"
#include "tracks/TrackTestSupport.h"

namespace orbisk {
namespace {

using test::CallsOf;

constexpr Colour Rgb(int r, int g, int b) { return MakeColour(r, g, b); }

HeatMapColours ColoursOf(std::string_view text) {
  Session session;
  return ReadHeatMap(session, text).Colours;
}

TEST(HeatMapColours, ValuesThroughPaletteAndScale) {
  struct Case {
    const char* items;
    float value;
    Colour expected;
  } cases[] = {
      // Symmetric scale about 0.
      {"PAL=Blue,White,Red|SCA=-3,3|", 0, Rgb(255, 255, 255)},
      {"PAL=Blue,White,Red|SCA=-3,3|", 3, Rgb(255, 0, 0)},
      {"PAL=Blue,White,Red|SCA=-3,3|", -3, Rgb(0, 0, 255)},
      {"PAL=Blue,White,Red|SCA=-3,3|", 1, Rgb(255, 170, 170)},
      {"PAL=Blue,White,Red|SCA=-3,3|", 1.5f, Rgb(255, 128, 128)},  // 127.5 to even
      {"PAL=Blue,White,Red|SCA=-3,3|", 30, Rgb(255, 0, 0)},        // beyond: clamped
      {"PAL=Blue,White,Red|SCA=-2,5|", -5, Rgb(0, 0, 255)},        // made -5..5
      {"PAL=Blue,White,Red|SCA=-2,5|", 5, Rgb(255, 0, 0)},
      // The table conversion's default palette names its high end in rgb().
      {"PAL=green,black,rgb(255,0,0)|SCA=-3,3|", 3, Rgb(255, 0, 0)},
      {"PAL=rgb(0,0,255),white,red|SCA=-3,3|", -3, Rgb(0, 0, 255)},
      // Defaults: black in the middle, red high, pure green low, -3..3.
      {"", 0, Rgb(0, 0, 0)},
      {"", 3, Rgb(255, 0, 0)},
      {"", -3, Rgb(0, 255, 0)},
      // No negative bound: low at Min, middle at the midpoint, high at Max.
      {"PAL=Blue,White,Red|SCA=0,10|", 0, Rgb(0, 0, 255)},
      {"PAL=Blue,White,Red|SCA=0,10|", 5, Rgb(255, 255, 255)},
      {"PAL=Blue,White,Red|SCA=0,10|", 10, Rgb(255, 0, 0)},
      {"PAL=Blue,White,Red|SCA=10,0|", 0, Rgb(0, 0, 255)},  // bounds put in order
      {"PAL=Blue,White,Red|SCA=2,4|", 3, Rgb(255, 255, 255)},
      {"PAL=Blue,White,Red|SCA=2,4|", 1, Rgb(0, 0, 255)},
      // Equal bounds: below, at and above the one value, never a division by 0.
      {"PAL=Blue,White,Red|SCA=2,2|", 1, Rgb(0, 0, 255)},
      {"PAL=Blue,White,Red|SCA=2,2|", 2, Rgb(255, 255, 255)},
      {"PAL=Blue,White,Red|SCA=2,2|", 3, Rgb(255, 0, 0)},
      {"PAL=Blue,White,Red|SCA=0,0|", 0, Rgb(255, 255, 255)},
      // Unknown and missing palette colours fall back to black.
      {"PAL=Blue,nonsense|SCA=-1,1|", 0, Rgb(0, 0, 0)},
      {"PAL=Blue,nonsense|SCA=-1,1|", 1, Rgb(0, 0, 0)},
      // Huge bounds and values stay finite colours.
      {"PAL=Blue,White,Red|SCA=0,1e-44|", 1e30f, Rgb(255, 0, 0)},
      {"PAL=Blue,White,Red|SCA=-1e999,1e999|", 1e38f, Rgb(255, 180, 180)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColoursOf(c.items).CellColour(c.value), c.expected) << c.items << " " << c.value;
  }
}

struct Rows {
  std::int32_t x, y;
  float value;
};

TEST(HeatMapItems, RowsFillTheGrid) {
  Session session;
  HeatMapData map = ReadHeatMap(
      session,
      "RD1=9;9|DIM=3,4|RD2= 1;2;3;4|RD0=5|RD9=7;8|junk|RD3=1;;x|CD1=6|RN=a;b|// end of heatmap");
  ASSERT_EQ(map.XDim, 3);
  ASSERT_EQ(map.YDim, 4);
  const Rows expected[] = {
      {1, 2, 1}, {2, 2, 2}, {3, 2, 3},  // surplus value dropped
      {1, 1, 5}, {2, 1, 0}, {3, 1, 0},  // row 0 writes row 1; missing values are 0
      {1, 4, 7}, {2, 4, 8}, {3, 4, 0},  // row 9 writes the last row
      {1, 3, 1}, {2, 3, 0}, {3, 3, 0},  // empty and unreadable values are 0
  };
  for (const Rows& r : expected) EXPECT_EQ(map.Cell(r.x, r.y), r.value) << r.x << "," << r.y;
}

TEST(HeatMapItems, DimensionStartsAFreshGridAndSettingsAreRead) {
  Session session;
  HeatMapData map = ReadHeatMap(session, "DIM=2,1|RD1=4;4|DIM=2,2|CB=T|CN=a;b|CN=c;d|");
  EXPECT_EQ(map.Cell(1, 1), 0.0f);
  EXPECT_TRUE(map.CellBorder);
  EXPECT_EQ(map.ColumnNames, "c;d");
  EXPECT_FALSE(ReadHeatMap(session, "CB=f|").CellBorder);
  EXPECT_FALSE(ReadHeatMap(session, "cb=t|").CellBorder);  // tags are case-sensitive
}

TEST(HeatMapItems, HugeGridIsCutWithALogLine) {
  struct Case {
    const char* items;
    std::int32_t x, y;
    bool cut;
  } cases[] = {
      {"DIM=1000000000,4", 250000, 4, true},
      {"DIM=4,1000000000", 4, 250000, true},
      {"DIM=1000000000,1000000000", 1000, 1000, true},
      {"DIM=1000,1000", 1000, 1000, false},  // at the limit: kept
  };
  for (const Case& c : cases) {
    Session session;
    StringLog log;
    session.Log = &log;
    const HeatMapData map = ReadHeatMap(session, c.items);
    EXPECT_EQ(map.XDim, c.x) << c.items;
    EXPECT_EQ(map.YDim, c.y) << c.items;
    EXPECT_EQ(map.HM.size(), static_cast<std::size_t>(c.x) * c.y) << c.items;
    ASSERT_EQ(log.Lines.size(), c.cut ? 1u : 0u) << c.items;
    if (c.cut) {
      EXPECT_EQ(log.Lines[0].rfind("Limit: heat map dimension", 0), 0u);
    }
  }
}

class HeatMapDrawing : public ::testing::Test {
 protected:
  HeatMapDrawing() : S(test::MakeSession()) { test::MakeBands(S, 1); }

  void Draw(std::string list) {
    test::Feature f;
    f.IType = ITypeHeatMap;
    f.PColor = 0x123456;
    f.List = std::move(list);
    ASSERT_TRUE(test::Add(S, 1, 1, f));
    OrbiskToBM(S, Canvas);
  }

  // The cells: polygons after the band's ring and the segment's sector.
  std::vector<CanvasCall> Cells() const {
    std::vector<CanvasCall> polygons = CallsOf(Canvas, CanvasCall::Polygon);
    polygons.erase(polygons.begin(), polygons.begin() + 2);
    return polygons;
  }

  Session S;
  RecordingCanvas Canvas;
};

TEST_F(HeatMapDrawing, CellsRunColumnByColumnFromTheInnerRing) {
  Draw("PAL=Blue,White,Red|SCA=-3,3|DIM=2,2|RD1=3;-3|RD2=0;1|");
  const std::vector<CanvasCall> cells = Cells();
  ASSERT_EQ(cells.size(), 4u);
  const Colour colours[] = {Rgb(255, 0, 0), Rgb(255, 255, 255), Rgb(0, 0, 255),
                            Rgb(255, 170, 170)};
  // Column 1 spans data angles 0..50, row 1 data radii 0..50.
  const float a[] = {0, 50, 50, 100}, r[] = {0, 50, 50, 100};
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(cells[k].Brush, colours[k]) << k;
    EXPECT_EQ(cells[k].Pen, colours[k]) << k;  // no borders: outline in the cell colour
    RecordingCanvas expected;
    const std::size_t col = k / 2, row = k % 2;
    PlotSegment(expected, 500, 500, CompRadius(S, 1, 1, r[2 * row]),
                CompRadius(S, 1, 1, r[2 * row + 1]), CompAngle(S, 1, 1, a[2 * col]),
                CompAngle(S, 1, 1, a[2 * col + 1]), 0);
    EXPECT_EQ(cells[k].Points, expected.Calls.at(0).Points) << k;
  }
}

TEST_F(HeatMapDrawing, CellBordersKeepTheFeaturePen) {
  Draw("DIM=3,1|CB=t|RD1=1;2;3|");
  const std::vector<CanvasCall> cells = Cells();
  ASSERT_EQ(cells.size(), 3u);
  for (const CanvasCall& c : cells) EXPECT_EQ(c.Pen, 0x123456u);
}

TEST_F(HeatMapDrawing, ColumnNamesAreUsedUpColumnByColumn) {
  Draw("DIM=10,1|CN=c1;;c3;c4|");
  const std::vector<CanvasCall> texts = CallsOf(Canvas, CanvasCall::RotatedText);
  ASSERT_EQ(texts.size(), 3u);  // the empty second name draws nothing
  EXPECT_EQ(texts[0].Text, "c1");
  EXPECT_EQ(texts[1].Text, "c3");
  EXPECT_EQ(texts[2].Text, "c4");
  EXPECT_EQ(Cells().size(), 10u);
}

TEST(HeatMapFaults, MissingZeroOrNegativeDimensionStopsTheRender) {
  for (const char* list : {"RD1=1;2", "DIM=0,4|", "DIM=4,-1|", "DIM=,|", "DIM=-2,-2|"})
    test::ExpectFaultNaming(test::RenderBlock(ITypeHeatMap, list, 2, 3), 2, 3, "heat map", list);
}

}  // namespace
}  // namespace orbisk
