// The render pass: clearing, ring and segment layout, the render
// frame, drawing order and the arithmetic faults.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/ArithmeticFault.h"
#include "pass/OrbiskToBM.h"
#include "render/PolarGeometry.h"
#include "render/RenderTestModel.h"

namespace orbisk {
namespace {

using test::CallsOf;
using test::MakeBands;
using test::MakeSession;

// Returns the arithmetic fault thrown by the pass, if any. Calls recorded before the throw stay on
// the canvas for the caller to inspect; other exceptions pass through.
std::optional<ArithmeticFault> RenderFault(Session& s, RecordingCanvas& c) {
  try {
    OrbiskToBM(s, c);
  } catch (const ArithmeticFault& f) {
    return f;
  }
  return std::nullopt;
}

// Gives the fault message, or "no fault" when the pass completes.
std::string FaultText(Session& s, RecordingCanvas& c) {
  const std::optional<ArithmeticFault> fault = RenderFault(s, c);
  return fault ? fault->what() : "no fault";
}

// Without bands the pass only clears the default 1000 x 1000 canvas, with both pen and brush
// white.
TEST(OrbiskToBM, NoBandsGivesOnlyTheWhiteClear) {
  Session s = MakeSession();
  RecordingCanvas c;
  OrbiskToBM(s, c);
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].What, CanvasCall::FillRect);
  EXPECT_EQ(c.Calls[0].Points, (std::vector<CanvasPoint>{{0, 0}, {1000, 1000}}));
  EXPECT_EQ(c.Calls[0].Brush, test::White);
  EXPECT_FALSE(c.Calls[0].BrushClear);
  EXPECT_EQ(c.Calls[0].Pen, test::White);
}

TEST(OrbiskToBM, ClearCoversTheCanvasSize) {
  Session s = MakeSession();
  RecordingCanvas c(640, 480);
  // A brush left clear beforehand is reset, so the clear really fills.
  c.SetBrushClear();
  OrbiskToBM(s, c);
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Points, (std::vector<CanvasPoint>{{0, 0}, {640, 480}}));
  EXPECT_FALSE(c.Calls[0].BrushClear);
}

// InBorder 30, OutBorder 10, 1000 x 1000 centred at (500, 500): R 500,
// YOff 150, Border 50, AllBandHeight 300; a band 0..100 with OutSpacer 10 is
// drawn from radius 150 to 420.
TEST(OrbiskToBM, LayoutExampleRingRunsFrom150To420) {
  Session s = MakeSession();
  MakeBands(s, 1);
  ASSERT_EQ(s.Graph.Bands[1].OutSpacer, 10.0f);
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
  ASSERT_EQ(polygons.size(), 2u);  // the band's ring and its one segment
  for (const CanvasCall& ring : polygons) {
    // Band angles 0..1000 data units at 0.27 degrees each: 0 to 270 degrees.
    const std::size_t n = 660;  // Round(420 * 2pi * 270 / 360 / 3)
    // Points 0 and 1 are the inner and outer starts at the top (radius 150 and 420). Points 2 + n
    // and 3 + n are the outer and inner ends at 270 degrees, on the left.
    ASSERT_EQ(ring.Points.size(), 2 * n + 5);
    EXPECT_EQ(ring.Points[0], (CanvasPoint{500, 350}));
    EXPECT_EQ(ring.Points[1], (CanvasPoint{500, 80}));
    EXPECT_EQ(ring.Points[2 + n], (CanvasPoint{80, 500}));
    EXPECT_EQ(ring.Points[3 + n], (CanvasPoint{350, 500}));
  }
  // The ring takes the band's pen and brush; the segment polygon takes the segment's own.
  EXPECT_EQ(polygons[0].Pen, 0x101u);
  EXPECT_EQ(polygons[0].Brush, 0x201u);
  EXPECT_EQ(polygons[1].Pen, 0x1001u);
  EXPECT_EQ(polygons[1].Brush, 0x2001u);
  // The frame keeps the last segment's values: 270 degrees over 1000 data units, from radius 150
  // over a thickness of 270.
  EXPECT_FLOAT_EQ(s.Frame.AngleRes, 0.27f);
  EXPECT_FLOAT_EQ(s.Frame.SR1, 150);
  EXPECT_FLOAT_EQ(s.Frame.DY, 270);
}

TEST(OrbiskToBM, BandPenWidthAndColoursAreSetBeforeTheRing) {
  Session s = MakeSession();
  MakeBands(s, 1);
  s.Graph.Bands[1].PenWidth = 4;
  test::Seg(s, 1, 1).PenWidth = 2;
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
  ASSERT_EQ(polygons.size(), 2u);
  // Each polygon is drawn with the pen width of its own band or segment.
  EXPECT_EQ(polygons[0].PenWidth, 4);
  EXPECT_EQ(polygons[1].PenWidth, 2);
}

TEST(OrbiskToBM, UnequalCentreUsesTheSmallerAsRadius) {
  // Swapping the centre coordinates gives the same result, since the smaller one sets the radius.
  for (const auto& [ox, oy] : {std::pair{400, 600}, std::pair{600, 400}}) {
    Session s = MakeSession();
    s.Graph.OriX = ox;
    s.Graph.OriY = oy;
    MakeBands(s, 1);
    RecordingCanvas c;
    OrbiskToBM(s, c);
    // R 400: YOff 120, AllBandHeight 240, dr 216: radius 120 to 336.
    const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
    const CanvasCall& ring = polygons.at(0);
    // Border and inner offset scale with R: 0.3 * 400 = 120, 400 - 120 - 40 = 240, and the 10
    // percent spacer leaves 0.9 * 240 = 216.
    EXPECT_EQ(ring.Points[0], (CanvasPoint{ox, oy - 120}));
    EXPECT_EQ(ring.Points[1], (CanvasPoint{ox, oy - 336}));
    EXPECT_FLOAT_EQ(s.Frame.SR1, 120);
    EXPECT_FLOAT_EQ(s.Frame.DY, 216);
  }
}

TEST(OrbiskToBM, BandAnglesAddDataRangeStartAndRotation) {
  Session s = MakeSession();
  // The range 100 to 1100 keeps a width of 1000, so the scale stays 0.27 degrees per unit; band
  // data 0 begins at the range start.
  s.Graph.DR1 = 100;
  s.Graph.DR2 = 1100;  // AngleRes 0.27
  s.Graph.Rot = 10;
  MakeBands(s, 1);
  s.Graph.Bands[1].A1 = 0;  // (DR1 + 0) * 0.27 = 27 degrees, plus Rot 10
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
  const CanvasCall& ring = polygons.at(0);
  // Point 1 is the ring's outer start, 420 out at the adjusted 37 degrees.
  EXPECT_EQ(ring.Points[1], test::Polar(500, 500, AdjustAngle(37.0f), 420));
}

TEST(OrbiskToBM, SegmentRadiiArePercentOfTheBandThickness) {
  Session s = MakeSession();
  MakeBands(s, 1);
  // R1 and R2 are percentages of the band's 270-pixel thickness, counted from its inner radius
  // 150.
  test::Place(s, 1, 1, {.A1 = 0, .A2 = 1000, .R1 = 20, .R2 = 50});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
  const CanvasCall& seg = polygons.at(1);
  EXPECT_EQ(seg.Points[0], (CanvasPoint{500, 500 - 204}));  // 150 + 270 * 0.2
  EXPECT_EQ(seg.Points[1], (CanvasPoint{500, 500 - 285}));  // 150 + 270 * 0.5
  EXPECT_FLOAT_EQ(s.Frame.SR1, 204);
  // DY is the segment's own thickness: 285 - 204 = 81.
  EXPECT_FLOAT_EQ(s.Frame.DY, 81);
}

TEST(OrbiskToBM, RightSpacerWiderThanTheSegmentDrawsARadialLine) {
  Session s = MakeSession();
  MakeBands(s, 1);
  // The segment spans band data 0 to 100, which is 27 degrees, but its right spacer of 150 leaves
  // nothing for a sector. Only its start edge is drawn, at the top from radius 150 to 420.
  test::Place(s, 1, 1, {.A1 = 0, .A2 = 100, .ADR1 = 0, .ADR2 = 100, .RightBorder = 150});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  ASSERT_EQ(c.Calls.size(), 4u);  // clear, ring, and the segment as a line
  EXPECT_EQ(c.Calls[2].What, CanvasCall::MoveTo);
  EXPECT_EQ(c.Calls[2].Points[0], (CanvasPoint{500, 350}));
  EXPECT_EQ(c.Calls[3].What, CanvasCall::LineTo);
  EXPECT_EQ(c.Calls[3].Points[0], (CanvasPoint{500, 80}));
  // The full width 100 over the data range widened by the spacer.
  EXPECT_FLOAT_EQ(s.Frame.SegmentAngleRes, 100 * 0.27f / 250);
}

TEST(OrbiskToBM, RightSpacerShortensTheSector) {
  Session s = MakeSession();
  MakeBands(s, 1);
  // The spacer of 500 cuts the sector to 500 band units. The angle scale divides the 1000 band
  // units by the data range of 100 plus the spacer, which is 600.
  test::Place(s, 1, 1, {.A1 = 0, .A2 = 1000, .ADR1 = 0, .ADR2 = 100, .RightBorder = 500});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
  const CanvasCall& seg = polygons.at(1);
  // w = 1000 - 500: the sector ends at 500 * 0.27 = 135 degrees.
  const std::size_t n = 330;  // Round(420 * 2pi * 135 / 360 / 3)
  ASSERT_EQ(seg.Points.size(), 2 * n + 5);
  // The outer end at 135 degrees: 500 + 420 * sin 135 ≈ 797 on both axes.
  EXPECT_EQ(seg.Points[2 + n], (CanvasPoint{797, 797}));
  EXPECT_FLOAT_EQ(s.Frame.SegmentAngleRes, 1000 * 0.27f / 600);
}

TEST(OrbiskToBM, FrameDescribesTheLastSegmentDrawn) {
  Session s = MakeSession();
  MakeBands(s, 2, 2);
  test::Place(s, 2, 2, {.A1 = 500, .A2 = 1000, .R1 = 0, .R2 = 50, .ADR1 = 0, .ADR2 = 200,
                        .RDR1 = 10, .RDR2 = 60});
  test::Add(s, 2, 2, {.IType = ITypeMarkerError});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  // The frame names band 2, segment 2 and feature 0 after the pass. SDR is the radius data range,
  // 60 - 10 = 50, and the angle scale is 500 band units over 200 data units.
  EXPECT_EQ(s.Frame.Band, 2);
  EXPECT_EQ(s.Frame.Segment, 2);
  EXPECT_EQ(s.Frame.Feature, 0);
  EXPECT_FLOAT_EQ(s.Frame.SDR, 50);
  EXPECT_FLOAT_EQ(s.Frame.SegmentAngleRes, 500 * 0.27f / 200);
  // Band 2 of 2: zone 150 + 150..300, less 10 %: 300 .. 435; segment 0..50 %.
  EXPECT_FLOAT_EQ(s.Frame.SR1, 300);
  EXPECT_FLOAT_EQ(s.Frame.DY, 67.5f);
}

TEST(OrbiskToBM, DrawsBandRingThenEachSegmentWithItsFeatures) {
  Session s = MakeSession();
  MakeBands(s, 2, 2);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j)
      test::Add(s, i, j, {.A1 = 10, .A2 = 20, .R1 = 0, .R2 = 50,
                          .BColor = static_cast<Colour>(0x30000 + 16 * i + j)});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  std::vector<Colour> brushes;
  for (const CanvasCall& call : CallsOf(c, CanvasCall::Polygon)) brushes.push_back(call.Brush);
  // Feature brushes encode 0x30000 + 16 * band + segment. The list shows each band ring first,
  // then each segment's polygon followed by its feature.
  const std::vector<Colour> expected{0x201,   0x2001, 0x30011, 0x2002, 0x30012,
                                     0x202,   0x4001, 0x30021, 0x4002, 0x30022};
  EXPECT_EQ(brushes, expected);
}

TEST(OrbiskToBM, ZeroWidthGraphDataRangeStopsAfterTheClear) {
  Session s = MakeSession();
  MakeBands(s, 1);
  // Equal ends give a range of zero width. The pass faults just after the clear and leaves the
  // frame alone, as the preset AngleRes of 7 shows.
  s.Graph.DR1 = s.Graph.DR2 = 500;
  s.Frame.AngleRes = 7;
  RecordingCanvas c;
  const std::string text = FaultText(s, c);
  EXPECT_NE(text.find("data range has zero width"), std::string::npos) << text;
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].What, CanvasCall::FillRect);
  EXPECT_EQ(s.Frame.AngleRes, 7.0f);
}

TEST(OrbiskToBM, ZeroWidthSegmentAngleRangeNamesBandAndSegment) {
  Session s = MakeSession();
  MakeBands(s, 1, 2);
  // An angle data range of 30 to 30 has zero width; the fault carries band and segment, and its
  // message names RightBorder.
  test::Place(s, 1, 2, {.A1 = 500, .A2 = 1000, .ADR1 = 30, .ADR2 = 30});
  test::Add(s, 1, 2, {.A1 = 30, .A2 = 30, .R1 = 0, .R2 = 50});
  RecordingCanvas c;
  const std::optional<ArithmeticFault> f = RenderFault(s, c);
  ASSERT_TRUE(f.has_value()) << "no fault";
  EXPECT_EQ(f->Band, 1);
  EXPECT_EQ(f->Segment, 2);
  EXPECT_NE(std::string(f->what()).find("band 1, segment 2"), std::string::npos) << f->what();
  EXPECT_NE(std::string(f->what()).find("RightBorder"), std::string::npos) << f->what();
  // The ring and both segments were drawn; the fault came before any feature.
  EXPECT_EQ(CallsOf(c, CanvasCall::Polygon).size(), 3u);
}

TEST(OrbiskToBM, RightSpacerThatCancelsTheAngleRangeIsAFault) {
  Session s = MakeSession();
  MakeBands(s, 1);
  // -10 plus a spacer of 10 gives zero. The second placement, 0 plus 5, leaves 5 and draws,
  // scaling 1000 band units over 5.
  test::Place(s, 1, 1, {.ADR1 = 10, .ADR2 = 0, .RightBorder = 10});
  RecordingCanvas c;
  EXPECT_NE(FaultText(s, c).find("band 1, segment 1"), std::string::npos);

  test::Place(s, 1, 1, {.ADR1 = 10, .ADR2 = 10, .RightBorder = 5});
  RecordingCanvas ok;
  EXPECT_EQ(FaultText(s, ok), "no fault");
  EXPECT_FLOAT_EQ(s.Frame.SegmentAngleRes, 1000 * 0.27f / 5);
}

TEST(OrbiskToBM, ZeroWidthRadiusRangeFaultsAtTheFirstFeatureThatMapsARadius) {
  Session s = MakeSession();
  MakeBands(s, 1, 2);
  // With a radius range of 50 to 50, feature 1 maps no radius, so feature 2 faults first, after
  // the ring and both segment polygons.
  test::Place(s, 1, 2, {.A1 = 500, .A2 = 1000, .RDR1 = 50, .RDR2 = 50});
  test::Add(s, 1, 2, {.IType = ITypeMarkerError});
  test::Add(s, 1, 2, {.A1 = 10, .A2 = 20, .R1 = 0, .R2 = 50});
  test::Add(s, 1, 2, {.A1 = 30, .A2 = 40, .R1 = 0, .R2 = 50});
  RecordingCanvas c;
  const std::optional<ArithmeticFault> f = RenderFault(s, c);
  ASSERT_TRUE(f.has_value()) << "no fault";
  EXPECT_EQ(f->Band, 1);
  EXPECT_EQ(f->Segment, 2);
  EXPECT_EQ(f->Feature, 2);
  EXPECT_NE(std::string(f->what()).find("band 1, segment 2, feature 2"), std::string::npos)
      << f->what();
  EXPECT_EQ(CallsOf(c, CanvasCall::Polygon).size(), 3u);
}

TEST(OrbiskToBM, ZeroWidthRadiusRangeWithoutRadiusFeaturesIsFine) {
  Session s = MakeSession();
  MakeBands(s, 1);
  test::Place(s, 1, 1, {.RDR1 = 50, .RDR2 = 50});
  test::Add(s, 1, 1, {.IType = ITypeMarkerError});
  test::Add(s, 1, 1, {.IType = ITypeMarker, .A1 = 500});  // out of range: skipped first
  test::Add(s, 1, 1, {.IType = ITypeSegment, .A1 = 200, .A2 = 300});  // clipped away
  RecordingCanvas c;
  EXPECT_EQ(FaultText(s, c), "no fault");
}

TEST(OrbiskToBM, InconsistentCountsNeverReadOutOfBounds) {
  Session s = MakeSession();
  MakeBands(s, 2, 2);
  // Only what is stored is drawn: two band rings with two segment polygons each, six polygons in
  // all.
  s.Graph.BandNum = 5;                      // more than stored
  s.Graph.Bands[1].SegmentNumber = 7;       // more than stored
  test::Seg(s, 1, 1).IndicatorNum = 3;      // more than stored
  RecordingCanvas c;
  OrbiskToBM(s, c);
  EXPECT_EQ(CallsOf(c, CanvasCall::Polygon).size(), 6u);
}

}  // namespace
}  // namespace orbisk
