// Ticks, tick labels and grid arcs of segments, checked on the calls the
// render pass makes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "pass/SegmentAxes.h"
#include "canvas/RecordingCanvas.h"
#include "script/ParseGraph.h"
#include "script/SaveScript.h"

namespace orbisk {
namespace {

constexpr Colour TickPen = 0x030201, GridPen = 0x060504, Bars = 0x0A0B0C;

// A full circle of 61 Mb: band 1 holds a 60 Mb segment and a 1 Mb one, band 2
// a bar series under a grid of four steps.
constexpr const char* Script =
    "qx-orbisk\ngraph.arc=360\ngraph.datarange=0,61000000\ngraph.textcase=keep\n"
    "graph.bandnum=2\nband=band:1\nband.segmentnumber=2\n"
    "segment=segment:1\nsegment.arc=0,60000000\nsegment.angledatarange=0,60000000\n"
    "segment=segment:2\nsegment.arc=60000000,61000000\nsegment.angledatarange=0,1000000\n"
    "segment=segment:all\npen.color=rgb(1,2,3)\npen.width=1\n"
    "segment=segment:1\nsegment.ticks=5000000,25000000\n"
    "segment=segment:2\nsegment.ticks=0,100000\n"
    "segment=segment:all\nfont=size:12\nsegment.ticklabels=1000000, Mb\n"
    "band=band:2\nsegment=segment:1\npen.color=rgb(4,5,6)\nsegment.grid=4\n"
    "brush.color=rgb(12,11,10)\nfeature=type:barseries\nydata=1;3;2;5\n//\n";

struct Drawn {
  Session S;
  RecordingCanvas C;
  Drawn() {
    S.Random.seed(1);
    EXPECT_TRUE(ParseGraph(S, Script));
    OrbiskToBM(S, C);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const CanvasCall& c : C.Calls)
      if (c.What == CanvasCall::RotatedText) texts.push_back(c.Text);
    return texts;
  }
};

double AngleOf(const CanvasPoint& p) {
  const double a = std::atan2(p.X - 500.0, 500.0 - p.Y) * 180 / 3.141592653589793;
  return a < 0 ? a + 360 : a;
}
double RadiusOf(const CanvasPoint& p) { return std::hypot(p.X - 500.0, p.Y - 500.0); }

TEST(SegmentAxes, MajorTicksAndLabelsSitAtTheirValues) {
  Drawn d;
  // Radial lines in the tick pen: (angle, length) of each.
  std::vector<std::pair<double, double>> ticks;
  for (std::size_t k = 1; k < d.C.Calls.size(); ++k) {
    const CanvasCall& to = d.C.Calls[k];
    if (to.What != CanvasCall::LineTo || to.Pen != TickPen) continue;
    const CanvasPoint a = d.C.Calls[k - 1].Points[0], b = to.Points[0];
    ticks.emplace_back(AngleOf(b), RadiusOf(b) - RadiusOf(a));
  }
  const double perMb = 359.99 / 61.0;
  std::vector<double> majors;
  for (const auto& [angle, length] : ticks)
    if (length > 6 && angle < 359) majors.push_back(angle);
  ASSERT_GE(majors.size(), 3u);
  for (const double mb : {0.0, 25.0, 50.0}) {
    bool found = false;
    for (const double a : majors) found = found || std::abs(a - mb * perMb) < 0.3;
    EXPECT_TRUE(found) << mb << " Mb";
  }
  EXPECT_EQ(ticks.size(), 13u + 11u);  // 0..60 by 5 Mb, and 0..1 by 0.1 Mb
  const std::vector<std::string> texts = d.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "25 Mb"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "50 Mb"), texts.end());
  // Eleven labels of the crowded 1 Mb segment cannot all fit: some are left out.
  int small = 0;
  for (const std::string& t : texts) small += t.size() >= 4 && t.substr(0, 2) == "0." ? 1 : 0;
  EXPECT_GT(small, 0);
  EXPECT_LT(small, 9);
}

TEST(SegmentAxes, GridArcsMarkTheScaleOfTheBarsUnderThem) {
  Drawn d;
  std::size_t firstGrid = d.C.Calls.size(), firstBar = d.C.Calls.size();
  std::set<long> radii;
  for (std::size_t k = 0; k < d.C.Calls.size(); ++k) {
    const CanvasCall& c = d.C.Calls[k];
    if (c.Pen == GridPen && (c.What == CanvasCall::LineTo || c.What == CanvasCall::MoveTo)) {
      firstGrid = std::min(firstGrid, k);
      radii.insert(std::lround(RadiusOf(c.Points[0])));
    }
    if (c.What == CanvasCall::Polygon && c.Brush == Bars) firstBar = std::min(firstBar, k);
  }
  EXPECT_LT(firstGrid, firstBar);  // under the bars
  // Five arcs, equally spaced (each arc's points lie within a pixel of it).
  ASSERT_GE(radii.size(), 5u);
  const tSegment& seg = d.S.Graph.Bands[2].Segments[1];
  std::vector<std::string> expected;
  for (int k = 0; k <= 4; ++k)
    expected.push_back(AxisNumberText(seg.RDR1 + (seg.RDR2 - static_cast<double>(seg.RDR1)) * k / 4));
  const std::vector<std::string> texts = d.Texts();
  for (const std::string& e : expected)
    EXPECT_NE(std::find(texts.begin(), texts.end(), e), texts.end()) << e;
  EXPECT_EQ(expected.back(), "5.5");  // the bars' own scale, 10 % above their top
}

TEST(SegmentAxes, KeysAreWrittenAndReadBack) {
  Session s;
  ASSERT_TRUE(ParseGraph(s, Script));
  const std::string text = SaveScript(s);
  for (const char* line : {"segment.ticks=5000000,25000000\r\n", "segment.ticklabels=1000000, Mb\r\n",
                           "segment.grid=4\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  Session again;
  ASSERT_TRUE(ParseGraph(again, text));
  for (int b = 1; b <= 2; ++b) {
    for (int j = 1; j <= s.Graph.Bands[b].SegmentNumber; ++j) {
      tSegmentAxes read = again.Graph.Bands[b].Segments[j].Axes.Get();
      const tSegmentAxes& written = s.Graph.Bands[b].Segments[j].Axes.Get();
      // An empty font field comes back as the font line reads it (checked there).
      read.LabelFont = written.LabelFont;
      read.GridFont = written.GridFont;
      EXPECT_EQ(read, written) << b << j;
    }
  }
}

TEST(SegmentAxes, RelativeTicksAndOddValues) {
  Session s;
  ASSERT_TRUE(ParseGraph(s, "qx-orbisk\ngraph.bandnum=1\nband=band:1\nsegment=segment:1\n"
                            "segment.relativeticks=10,50\nsegment.ticklabels=1,%\n"));
  RecordingCanvas c;
  OrbiskToBM(s, c);
  std::vector<std::string> texts;
  for (const CanvasCall& k : c.Calls)
    if (k.What == CanvasCall::RotatedText) texts.push_back(k.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"0%", "50%", "100%"}));
  // Steps that would give more ticks than the limit stop at it with one log line.
  StringLog log;
  s.Log = &log;
  ParseGraph(s, "qx-orbisk\nsegment.ticks=1e-30,0\nsegment.grid=-3\n");
  RecordingCanvas many;
  many.Keep = false;
  OrbiskToBM(s, many);
  ASSERT_FALSE(log.Lines.empty());
  EXPECT_NE(log.Lines.back().find("Limit: more than 100000 ticks"), std::string::npos);
  EXPECT_EQ(AxisNumberText(-1e-17), "0");
  EXPECT_EQ(AxisNumberText(2.5e6), "2.5e+06");
}

}  // namespace
}  // namespace orbisk
