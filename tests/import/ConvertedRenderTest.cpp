// Converted tables, read behind a layout by the script reader and rendered:
// the keys the conversion writes are the ones the data tracks draw from.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ConvertFixture.h"
#include "canvas/RecordingCanvas.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

constexpr Colour Lime = 0x00FF00;
constexpr Colour Aqua = 0xFFFF00;

struct Rendered {
  StringLog Log;
  Session S;
  RecordingCanvas Canvas;

  Rendered(std::string_view layout, const std::string& converted) {
    S.Log = &Log;
    S.Random.seed(1);
    EXPECT_TRUE(ParseGraph(S, std::string(layout) + converted));
    OrbiskToBM(S, Canvas);
  }

  std::size_t Count(CanvasCall::Kind kind, Colour brush) const {
    std::size_t n = 0;
    for (const CanvasCall& c : Canvas.Calls) n += c.What == kind && c.Brush == brush ? 1 : 0;
    return n;
  }
};

// Clockwise angle of a point about the picture's centre, 0 at the top.
double Clockwise(const CanvasPoint& p) {
  const double degrees = std::atan2(p.X - 500.0, 500.0 - p.Y) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

TEST(ConvertedRenderTest, BedpeLinesDrawOneConnectorEach) {
  const std::string connectors =
      Convert(301, "1\t10\t20\t5\t30\t40\n1\t60\t70\tX\t80\t90\n#c\n2\t1\t1\tchr3\t1\t1\n");
  const Rendered r("qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=25\n"
                   "segment=segment:all\nsegment.angledatarange=0,100\nsegment=segment:1\npen.color=red\n",
                   connectors);
  std::vector<CanvasPoint> from, to;
  for (const CanvasCall& c : r.Canvas.Calls) {
    if (c.Pen != 0x0000FF) continue;
    if (c.What == CanvasCall::MoveTo) from.push_back(c.Points[0]);
    if (c.What == CanvasCall::LineTo) to.push_back(c.Points[0]);
  }
  ASSERT_EQ(from.size(), 2u);
  ASSERT_EQ(to.size(), 2u);
  // Both start in segment 25, the last; the X line ends further round (23)
  // than the one to segment 5.
  EXPECT_GT(Clockwise(from[0]), Clockwise(to[1]));
  EXPECT_GT(Clockwise(to[1]), Clockwise(to[0]));
  for (const std::string& line : r.Log.Lines) EXPECT_EQ(line.find("Invalid"), std::string::npos) << line;
}

TEST(ConvertedRenderTest, ColumnTableDrawsItsBarsInEverySegment) {
  const std::string bars =
      Convert(10, "ID\tA\tB\n1\t1\t2\n1\t3\t4\n2\t5\t6\n", {"yes", "yes", "lime,aqua"});
  const Rendered r("qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=2\n", bars);
  EXPECT_EQ(r.Count(CanvasCall::Polygon, Lime), 2u);
  EXPECT_EQ(r.Count(CanvasCall::Polygon, Aqua), 2u);
}

TEST(ConvertedRenderTest, HeatmapDrawsOneCellPerValue) {
  const std::vector<std::string> answers = {"1", "1", "no", "1", "", "lime,lime,lime", "", "no", "no"};
  const Rendered r("qx-orbisk\ngraph.bandnum=1\nband=band:1\nband.segmentnumber=1\nsegment=segment:1\n",
                   ConvertPastedTable(201, "1\t2\t3\n4\t5\t6\n", answers));
  EXPECT_EQ(r.Count(CanvasCall::Polygon, Lime), 6u);
}

}  // namespace
}  // namespace orbisk
