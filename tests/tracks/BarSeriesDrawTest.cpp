/*
 * Renders bar series features with OrbiskToBM onto a RecordingCanvas. The recorded polygons, lines
 * and texts are compared with outlines that PlotSegment gives at CompRadius and CompAngle
 * positions. The tests also check the radial data range that the pass writes back into the
 * segment, since later features in the same segment are placed on it. The fixture has one band
 * with one segment and adds every feature to band 1, segment 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "render/PolarGeometry.h"
#include "render/RenderTestModel.h"
#include "tracks/TrackTestSupport.h"

namespace orbisk {
namespace {

using test::CallsOf;

// Colours pack red into the low byte, so Red has the same value as FeaturePen.
constexpr Colour FeaturePen = 0x0000FF, FeatureBrush = 0x00FF00, Red = 0x0000FF;
constexpr Colour Teal = 0x808000;

class BarSeriesDrawing : public ::testing::Test {
 protected:
  BarSeriesDrawing() : S(test::MakeSession()) { test::MakeBands(S, 1); }

  // Each added feature spans angles a..a+10 at radius r, with a pen width of 3.
  void Add(std::string list, std::int32_t itype = ITypeBarSeries, float a = 0, float r = 0) {
    test::Feature f;
    f.IType = itype;
    f.A1 = a;
    f.A2 = a + 10;
    f.R1 = r;
    f.R2 = r;
    f.PColor = FeaturePen;
    f.BColor = FeatureBrush;
    f.PenWidth = 3;
    f.List = std::move(list);
    ASSERT_TRUE(test::Add(S, 1, 1, f));
  }

  // The bars: polygons after the band's ring and the segment's sector.
  std::vector<CanvasCall> Bars() const {
    std::vector<CanvasCall> polygons = CallsOf(Canvas, CanvasCall::Polygon);
    // Drops the band's ring and the segment's sector, which are drawn before any bar.
    polygons.erase(polygons.begin(), polygons.begin() + 2);
    return polygons;
  }

  // The outline PlotSegment gives for data angles a1..a2 and radii r1..r2
  // of the segment as the pass left it.
  std::vector<CanvasPoint> Sector(float a1, float a2, float r1, float r2) {
    RecordingCanvas expected;
    // Uses the segment as OrbiskToBM left it, so the radii are mapped on the range the bar series
    // wrote.
    PlotSegment(expected, 500, 500, CompRadius(S, 1, 1, r1), CompRadius(S, 1, 1, r2),
                CompAngle(S, 1, 1, a1), CompAngle(S, 1, 1, a2), 0);
    return expected.Calls.at(0).Points;
  }

  tSegment& Segment() { return test::Seg(S, 1, 1); }

  Session S;
  RecordingCanvas Canvas;
};

TEST_F(BarSeriesDrawing, SingleBarSpansNineTenthsAfterHalfTheSpacer) {
  Segment().ADR1 = 200;
  Segment().ADR2 = 400;
  Add("ydata=5|");
  OrbiskToBM(S, Canvas);
  // A single value 5 gives the radial range 0 to 5 plus a tenth, so the top is 5.5.
  EXPECT_EQ(Segment().RDR1, 0.0f);
  EXPECT_EQ(Segment().RDR2, 5.5f);
  EXPECT_EQ(S.Frame.SDR, 5.5f);
  const std::vector<CanvasCall> bars = Bars();
  ASSERT_EQ(bars.size(), 1u);
  // 0.045 and 0.9 of the 200-unit range.
  EXPECT_EQ(bars[0].Points, Sector(209, 389, 0, 5));
  EXPECT_EQ(bars[0].Pen, FeaturePen);
  EXPECT_EQ(bars[0].Brush, FeatureBrush);
  EXPECT_EQ(bars[0].PenWidth, 3);
}

TEST_F(BarSeriesDrawing, BarsShareTheRangeAndSecondValuesSetTheBase) {
  Add("barspacer=0|ydata=2;8|ydata2=0;4|");
  OrbiskToBM(S, Canvas);
  const std::vector<CanvasCall> bars = Bars();
  ASSERT_EQ(bars.size(), 2u);
  // With barspacer=0 the two bars split the range 0..100 into two halves. Each ydata2 value sets
  // the base of its bar.
  EXPECT_EQ(bars[0].Points, Sector(0, 50, 0, 2));
  EXPECT_EQ(bars[1].Points, Sector(50, 100, 4, 8));  // swapped: drawn from 4 to 8
}

TEST_F(BarSeriesDrawing, ZeroLineAndErrorBarsAwayFromZero) {
  // The bars are -5 with error 2 and 10 with error 1, and the error lines are told apart from the
  // rest by the teal pen.
  Add("error.color=teal|error.width=4|type=y,error|-5,2|10,1|");
  OrbiskToBM(S, Canvas);
  std::vector<CanvasCall> lines;
  for (const CanvasCall& c : Canvas.Calls)
    if ((c.What == CanvasCall::MoveTo || c.What == CanvasCall::LineTo) && c.Pen == Teal)
      lines.push_back(c);
  ASSERT_FALSE(lines.empty());
  for (const CanvasCall& c : lines) EXPECT_EQ(c.PenWidth, 4);
  // The zero line is an arc at radius 0 from ADR1: its first point.
  RecordingCanvas arc;
  const float zero = CompRadius(S, 1, 1, 0);
  PlotSegment(arc, 500, 500, zero, zero, CompAngle(S, 1, 1, 0), CompAngle(S, 1, 1, 100), 0);
  EXPECT_EQ(lines[0].Points, arc.Calls.at(0).Points);
  // The first bar's stem runs from -5 down to -7 at the bar's centre.
  RecordingCanvas stem;
  // With two bars, the default spacer puts the first bar's start at 100 × 0.045 = 4.5 / 2 = 2.25,
  // and each bar spans 0.9 × 100 / 2 = 45, so its centre is 2.25 + 22.5.
  const float centre = CompAngle(S, 1, 1, 2.25f + 45.0f * 0.5f);
  PlotSegment(stem, 500, 500, CompRadius(S, 1, 1, -5), CompRadius(S, 1, 1, -7), centre, centre, 0);
  bool found = false;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    found = found || (lines[k].Points == stem.Calls[0].Points &&
                      lines[k + 1].Points == stem.Calls[1].Points);
  EXPECT_TRUE(found);
  // The range runs from the outermost error ends, -7 and 11, each stretched by a tenth: -7.7 and
  // 12.1.
  EXPECT_FLOAT_EQ(Segment().RDR1, -7.7f);
  EXPECT_FLOAT_EQ(Segment().RDR2, 12.1f);
}

TEST_F(BarSeriesDrawing, NamesAreRadialTextsInLowerCaseFromDataLines) {
  // The third column of each data line gives the bar's name, which is drawn in lower case.
  Add("type=y,error|21,7,Bar1;62,4,Bar2|names=|");
  OrbiskToBM(S, Canvas);
  const std::vector<CanvasCall> texts = CallsOf(Canvas, CanvasCall::RotatedText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "bar1");
  EXPECT_EQ(texts[1].Text, "bar2");
}

TEST_F(BarSeriesDrawing, LaterFeaturesMapWithTheWrittenScale) {
  Add("ydata=10|");
  // ydata=10 gives the range 0..11, so an arc at radius 11 lies at the top of the scale, SR1 + DY.
  Add("", ITypeArc, 0, 11);  // an arc at the top of the scale
  OrbiskToBM(S, Canvas);
  const std::vector<CanvasCall> moves = CallsOf(Canvas, CanvasCall::MoveTo);
  ASSERT_FALSE(moves.empty());
  RecordingCanvas arc;
  const float top = CompRadius(S, 1, 1, 11);
  EXPECT_FLOAT_EQ(top, S.Frame.SR1 + S.Frame.DY);
  PlotSegment(arc, 500, 500, top, top, CompAngle(S, 1, 1, 0), CompAngle(S, 1, 1, 10), 0);
  EXPECT_EQ(moves.back().Points, arc.Calls.at(0).Points);
}

TEST_F(BarSeriesDrawing, BlockWithoutEntriesLeavesTheSegmentAlone) {
  Segment().RDR1 = 3;
  Segment().RDR2 = 7;
  // A block with settings but no data entries neither draws bars nor writes the segment's range.
  Add("barspacer=0.2|yscale=0,100|colors=red|//|");
  OrbiskToBM(S, Canvas);
  EXPECT_EQ(Segment().RDR1, 3.0f);
  EXPECT_EQ(Segment().RDR2, 7.0f);
  EXPECT_TRUE(Bars().empty());
  // rscale sets the range on its own, even though no data values are given.
  Add("rscale=-1,9|");
  OrbiskToBM(S, Canvas);
  EXPECT_EQ(Segment().RDR1, -1.0f);
  EXPECT_EQ(Segment().RDR2, 9.0f);
}

TEST(BarSeriesFaults, ScaleOfZeroWidthStopsTheRenderNamingTheFeature) {
  // Each list leaves a scale of zero width, and the fault must name band 2, segment 2 and the bar
  // series.
  for (const char* list : {"ydata=0;0|", "type=y,error|0,0|", "yscale=0,0|ydata=0|", "type=Y|"})
    test::ExpectFaultNaming(test::RenderBlock(ITypeBarSeries, list, 2, 2), 2, 2, "bar series", list);
}

TEST_F(BarSeriesDrawing, CanvasPenAndBrushComeBackAfterTheBars) {
  Add("type=y,color|1,red|");
  OrbiskToBM(S, Canvas);
  // A marker-free probe: the last call is the bar; draw something after it.
  Canvas.MoveTo(0, 0);
  EXPECT_EQ(Canvas.Calls.back().Pen, FeaturePen);
  EXPECT_EQ(Canvas.Calls.back().Brush, FeatureBrush);
  // The colour column only sets the bar's own brush.
  EXPECT_EQ(Bars().at(0).Brush, Red);
}

}  // namespace
}  // namespace orbisk
