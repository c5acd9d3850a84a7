// The feature dispatch of the render pass: range
// rules with the clip write-back, canvas settings per type, harmless unknown
// types, copy requests, and the line conversion.
#include <gtest/gtest.h>

#include <string>

#include "model/ArithmeticFault.h"
#include "pass/FeatureDispatch.h"
#include "pass/FeatureRoutines.h"
#include "pass/OrbiskToBM.h"
#include "render/PolarGeometry.h"
#include "render/RenderTestModel.h"
#include "render/SegmentAccess.h"

namespace orbisk {
namespace {

using test::CallsOf;
using test::Feature;
using test::MakeBands;
using test::MakeSession;

// A routine that leaves a mark on the canvas: a Rectangle carrying the type
// code and feature index, (band, segment). The recording canvas keeps the
// pen and brush in force at that moment.
void Spy(const FeatureCall& call) {
  const tIndicator* f =
      FindIndicator(*FindSegment(call.TheSession.Graph, call.Band, call.Segment), call.Feature);
  call.TheCanvas.Rectangle(f->IType, call.Feature, call.Band, call.Segment);
}

// The standard table with every drawing routine replaced by the spy (copy
// requests keep their real routine).
FeatureTable SpyTable() {
  FeatureTable table = StandardFeatureTable();
  for (FeatureEntry& e : table.Entries)
    if (e.Draw != nullptr && e.IType != ITypeCopy) e.Draw = Spy;
  return table;
}

std::vector<CanvasCall> Marks(const RecordingCanvas& c) {
  return CallsOf(c, CanvasCall::Rectangle);
}

// The first code after the last type's.
std::int32_t UnusedCode() { return FeatureTypes().back().Code + 1; }

TEST(FeatureTable, HasOneEntryPerTypeCode) {
  const FeatureTable& t = StandardFeatureTable();
  for (std::int32_t code : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}) {
    const FeatureEntry* e = t.Find(code);
    ASSERT_NE(e, nullptr) << code;
    EXPECT_EQ(e->IType, code);
  }
  for (std::int32_t code : {-2, 0, UnusedCode(), 99, -2147483647 - 1})
    EXPECT_EQ(t.Find(code), nullptr);
  // Every type draws, except the one that is never stored.
  for (const FeatureType& type : FeatureTypes()) {
    const FeatureEntry* e = t.Find(type.Code);
    ASSERT_NE(e, nullptr) << type.Name;
    EXPECT_EQ(e->Draw == nullptr, type.Code == ITypeMarkerError) << type.Name;
  }
  EXPECT_EQ(t.Find(ITypeSegment)->Range, RangeRule::Clip);
  EXPECT_EQ(t.Find(ITypeArc)->Range, RangeRule::Clip);
  EXPECT_EQ(t.Find(ITypeRadius)->Range, RangeRule::Clip);
  EXPECT_EQ(t.Find(ITypeMarker)->Range, RangeRule::InRange);
  EXPECT_EQ(t.Find(ITypeCopy)->Range, RangeRule::CopyTarget);
  for (std::int32_t code : {1, 5, 8, 9, 10, 11, 13})
    EXPECT_EQ(t.Find(code)->Range, RangeRule::None);
}

// Canvas settings of each type, seen at the moment its routine runs. The
// segment's own pen 0x1001, brush 0x2001 and width 1 are in force before.
struct SettingsRow {
  std::int32_t IType;
  Colour Pen;
  Colour Brush;
  bool BrushClear;
  std::int32_t PenWidth;
};

class CanvasSettingsTest : public ::testing::TestWithParam<SettingsRow> {};

TEST_P(CanvasSettingsTest, AreMadeBeforeTheRoutine) {
  const SettingsRow row = GetParam();
  Session s = MakeSession();
  MakeBands(s, 1);
  test::Add(s, 1, 1, {.IType = row.IType, .A1 = 10, .A2 = 20, .R1 = 10, .R2 = 20,
                      .BColor = 0xAAAAAA, .PColor = 0xBBBBBB, .PenWidth = 3});
  RecordingCanvas c;
  OrbiskToBM(s, c, SpyTable());
  const std::vector<CanvasCall> marks = Marks(c);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].Pen, row.Pen);
  EXPECT_EQ(marks[0].Brush, row.Brush);
  EXPECT_EQ(marks[0].BrushClear, row.BrushClear);
  EXPECT_EQ(marks[0].PenWidth, row.PenWidth);  // step 14 sets it for every type
}

INSTANTIATE_TEST_SUITE_P(
    PerType, CanvasSettingsTest,
    ::testing::Values(SettingsRow{ITypeLine, 0xBBBBBB, 0x2001, false, 3},
                      SettingsRow{ITypeMarker, 0xBBBBBB, 0xAAAAAA, false, 3},
                      SettingsRow{ITypeSegment, 0xBBBBBB, 0xAAAAAA, false, 3},
                      SettingsRow{ITypeText, 0x1001, 0x2001, false, 3},
                      SettingsRow{ITypeArc, 0xBBBBBB, 0x2001, false, 3},
                      SettingsRow{ITypeRadius, 0xBBBBBB, 0x2001, false, 3},
                      SettingsRow{ITypeHeatMap, 0xBBBBBB, 0x2001, false, 3},
                      SettingsRow{ITypeBarSeries, 0xBBBBBB, 0xAAAAAA, false, 3},
                      SettingsRow{ITypeXYSeries, 0xBBBBBB, 0xAAAAAA, false, 3},
                      SettingsRow{ITypeConnector, 0xBBBBBB, 0xAAAAAA, false, 3}));

// Legends come after every band, segment and feature, wherever they are
// stored; the others keep their order.
TEST(FeatureDispatch, LegendsAreDrawnLast) {
  Session s = MakeSession();
  MakeBands(s, 2, 2);
  test::Add(s, 1, 1, {.IType = ITypeLegend});
  test::Add(s, 1, 1, {.IType = ITypeLine});
  test::Add(s, 2, 2, {.IType = ITypeText});
  test::Add(s, 2, 1, {.IType = ITypeLegend});
  RecordingCanvas c;
  OrbiskToBM(s, c, SpyTable());
  std::vector<std::vector<std::int32_t>> order;  // type, feature, band, segment
  for (const CanvasCall& m : Marks(c))
    order.push_back({m.Points[0].X, m.Points[0].Y, m.Points[1].X, m.Points[1].Y});
  const std::vector<std::vector<std::int32_t>> expected = {{ITypeLine, 2, 1, 1},
                                                           {ITypeText, 1, 2, 2},
                                                           {ITypeLegend, 1, 1, 1},
                                                           {ITypeLegend, 1, 2, 1}};
  EXPECT_EQ(order, expected);
}

TEST(FeatureDispatch, MarkerWithNoneBrushIsDrawnWithAClearBrush) {
  Session s = MakeSession();
  MakeBands(s, 1);
  test::Add(s, 1, 1, {.IType = ITypeMarker, .A1 = 10, .BColor = ColourNone});
  test::Add(s, 1, 1, {.IType = ITypeMarker, .A1 = 10, .BColor = 0x010203});
  RecordingCanvas c;
  OrbiskToBM(s, c, SpyTable());
  const std::vector<CanvasCall> marks = Marks(c);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_TRUE(marks[0].BrushClear);
  EXPECT_FALSE(marks[1].BrushClear);
  EXPECT_EQ(marks[1].Brush, 0x010203u);
}

TEST(FeatureDispatch, MarkerOutsideTheAngleRangeIsSkippedWithoutClipping) {
  Session s = MakeSession();
  MakeBands(s, 1);
  for (float a : {-1.0f, 0.0f, 50.0f, 100.0f, 100.5f})
    test::Add(s, 1, 1, {.IType = ITypeMarker, .A1 = a, .A2 = 7});
  RecordingCanvas c;
  OrbiskToBM(s, c, SpyTable());
  std::vector<std::int32_t> drawn;
  for (const CanvasCall& m : Marks(c)) drawn.push_back(m.Points[0].Y);  // feature index
  EXPECT_EQ(drawn, (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_EQ(test::Seg(s, 1, 1).Indicators[1].A1, -1.0f);
  EXPECT_EQ(test::Seg(s, 1, 1).Indicators[5].A1, 100.5f);
  EXPECT_EQ(test::Seg(s, 1, 1).Indicators[5].A2, 7.0f);
}

TEST(FeatureDispatch, ClipRuleCutsAndWritesBack) {
  Session s = MakeSession();
  MakeBands(s, 1);
  for (std::int32_t type : {ITypeSegment, ITypeArc, ITypeRadius}) {
    test::Add(s, 1, 1, {.IType = type, .A1 = -50, .A2 = 50});   // cut at the start
    test::Add(s, 1, 1, {.IType = type, .A1 = 60, .A2 = 150});   // cut at the end
    test::Add(s, 1, 1, {.IType = type, .A1 = -20, .A2 = 120});  // cut at both
    test::Add(s, 1, 1, {.IType = type, .A1 = 101, .A2 = 150});  // after: skipped
    test::Add(s, 1, 1, {.IType = type, .A1 = -30, .A2 = -1});   // before: skipped
    test::Add(s, 1, 1, {.IType = type, .A1 = 0, .A2 = 100});    // edges included
  }
  RecordingCanvas c;
  OrbiskToBM(s, c, SpyTable());
  EXPECT_EQ(Marks(c).size(), 3u * 4);
  const tSegment& seg = test::Seg(s, 1, 1);
  for (int t = 0; t < 3; ++t) {
    const auto f = [&seg, t](int k) -> const tIndicator& { return seg.Indicators[1 + 6 * t + k]; };
    EXPECT_EQ(f(0).A1, 0.0f);
    EXPECT_EQ(f(0).A2, 50.0f);
    EXPECT_EQ(f(1).A1, 60.0f);
    EXPECT_EQ(f(1).A2, 100.0f);
    EXPECT_EQ(f(2).A1, 0.0f);
    EXPECT_EQ(f(2).A2, 100.0f);
    EXPECT_EQ(f(3).A1, 101.0f);  // skipped features keep their values
    EXPECT_EQ(f(3).A2, 150.0f);
    EXPECT_EQ(f(4).A1, -30.0f);
    EXPECT_EQ(f(4).A2, -1.0f);
  }
}

TEST(FeatureDispatch, FilledBlockIsDrawnCutToTheRange) {
  Session s = MakeSession();
  MakeBands(s, 1);  // segment: 0..270 degrees for ADR 0..100, radius 150..420
  test::Add(s, 1, 1, {.IType = ITypeSegment, .A1 = -50, .A2 = 50, .R1 = 0, .R2 = 100,
                      .BColor = 0x00AA00, .PColor = 0x0000AA, .PenWidth = 2});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
  ASSERT_EQ(polygons.size(), 3u);
  const CanvasCall& block = polygons[2];
  EXPECT_EQ(block.Pen, 0x0000AAu);
  EXPECT_EQ(block.Brush, 0x00AA00u);
  EXPECT_EQ(block.PenWidth, 2);
  const std::size_t n = 330;  // 0 to 135 degrees at radius 420
  ASSERT_EQ(block.Points.size(), 2 * n + 5);
  EXPECT_EQ(block.Points[0], (CanvasPoint{500, 350}));
  EXPECT_EQ(block.Points[1], (CanvasPoint{500, 80}));
  EXPECT_EQ(block.Points[2 + n], (CanvasPoint{797, 797}));
}

TEST(FeatureDispatch, ArcAndRadiusDrawWithPlotSegment) {
  Session s = MakeSession();
  MakeBands(s, 1);
  // Radius data 50 is radius 285; angle data 10 is 27 degrees.
  test::Add(s, 1, 1, {.IType = ITypeArc, .A1 = -10, .A2 = 10, .R1 = 50, .R2 = 50,
                      .PColor = 0x0000AA, .PenWidth = 3});
  test::Add(s, 1, 1, {.IType = ITypeRadius, .A1 = 100.0f / 3, .A2 = 100.0f / 3,
                      .R1 = 0, .R2 = 100, .PColor = 0x00AA00, .PenWidth = 2});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> moves = CallsOf(c, CanvasCall::MoveTo);
  const std::vector<CanvasCall> lines = CallsOf(c, CanvasCall::LineTo);
  ASSERT_EQ(moves.size(), 2u);
  // Arc: n = Round(285 * 2pi * 27 / 360 / 3) = 45 steps, then the end point.
  ASSERT_EQ(lines.size(), 46u + 1);
  EXPECT_EQ(moves[0].Points[0], (CanvasPoint{500, 215}));
  EXPECT_EQ(moves[0].Pen, 0x0000AAu);
  EXPECT_EQ(moves[0].PenWidth, 3);
  EXPECT_EQ(lines[45].Points[0], test::Polar(500, 500, AdjustAngle(27.0f), 285));
  // Radius line at 90 degrees from 150 to 420.
  EXPECT_EQ(moves[1].Points[0], (CanvasPoint{650, 500}));
  EXPECT_EQ(lines[46].Points[0], (CanvasPoint{920, 500}));
  EXPECT_EQ(lines[46].Pen, 0x00AA00u);
  EXPECT_EQ(lines[46].PenWidth, 2);
}

TEST(FeatureDispatch, MarkerErrorAndUnknownTypesAreHarmless) {
  for (bool spy : {false, true}) {
    Session s = MakeSession();
    MakeBands(s, 1);
    for (std::int32_t type : {std::int32_t{ITypeMarkerError}, 0, UnusedCode(), -2, 99})
      test::Add(s, 1, 1, {.IType = type, .A1 = -500, .A2 = 500, .R1 = 0, .R2 = 100});
    test::Add(s, 1, 1, {.IType = ITypeSegment, .A1 = 10, .A2 = 20, .R1 = 0, .R2 = 100,
                        .BColor = 0x00AA00});
    RecordingCanvas c;
    if (spy) {
      OrbiskToBM(s, c, SpyTable());
      const std::vector<CanvasCall> marks = Marks(c);
      ASSERT_EQ(marks.size(), 1u);
      EXPECT_EQ(marks[0].Points[0], (CanvasPoint{ITypeSegment, 6}));
    } else {
      OrbiskToBM(s, c);
      const std::vector<CanvasCall> polygons = CallsOf(c, CanvasCall::Polygon);
      ASSERT_EQ(polygons.size(), 3u);
      EXPECT_EQ(polygons[2].Brush, 0x00AA00u);
      EXPECT_EQ(c.Calls.size(), 4u);
    }
    EXPECT_EQ(test::Seg(s, 1, 1).Indicators[1].A1, -500.0f);  // nothing clipped
  }
}

// Lines convert their points and the data tracks read their blocks anew on
// every pass: the stored lists stay as the script wrote them. (A heat map
// without a size stops the render, so it is not among them.)
TEST(FeatureDispatch, DrawingLeavesTheStoredListsAlone) {
  Session s = MakeSession();
  MakeBands(s, 1);
  const std::int32_t types[] = {1, 2, 5, 9, 10, 11};
  for (std::int32_t type : types)
    test::Add(s, 1, 1, {.IType = type, .A1 = 10, .A2 = 5, .R1 = 10, .R2 = 20,
                        .List = "10,20;30,40"});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  for (std::int32_t k = 1; k <= static_cast<std::int32_t>(std::size(types)); ++k)
    EXPECT_EQ(test::Seg(s, 1, 1).Indicators[k].List, "10,20;30,40") << types[k - 1];
}

// Copy requests (type -1): CopySegment(i, j, Round(A1), Round(A2)) at that
// moment of the pass, when the target exists.
class CopyRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeBands(s, 2, 3);
  }
  void Block(std::int32_t i, std::int32_t j, Colour brush) {
    test::Add(s, i, j, {.IType = ITypeSegment, .A1 = 10, .A2 = 20, .R1 = 0, .R2 = 100,
                        .BColor = brush});
  }
  void Copy(std::int32_t i, std::int32_t j, float band, float segment) {
    test::Add(s, i, j, {.IType = ITypeCopy, .A1 = band, .A2 = segment, .List = "copysegment"});
  }
  // Brushes of the feature blocks drawn, in order (sectors are told apart by
  // their 0x2000-range brushes).
  std::vector<Colour> DrawnBlocks() {
    RecordingCanvas c;
    OrbiskToBM(s, c);
    std::vector<Colour> out;
    for (const CanvasCall& p : CallsOf(c, CanvasCall::Polygon))
      if (p.Brush >= 0xA0000) out.push_back(p.Brush);
    return out;
  }
  Session s = MakeSession();
};

TEST_F(CopyRequestTest, OntoALaterSegmentIsDrawnInTheSamePass) {
  Block(1, 1, 0xA0001);
  Copy(1, 1, 1, 3);
  Block(1, 3, 0xA0031);
  Block(1, 3, 0xA0032);
  Block(1, 3, 0xA0033);
  const float placeA1 = test::Seg(s, 1, 3).A1;
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0001, 0xA0001}));
  const tSegment& target = test::Seg(s, 1, 3);
  EXPECT_EQ(target.IndicatorNum, 2);  // the source's count, not more
  EXPECT_EQ(target.Indicators[2].IType, ITypeCopy);
  EXPECT_EQ(target.BColor, test::Seg(s, 1, 1).BColor);
  EXPECT_EQ(target.A1, placeA1);  // keeps its place
}

TEST_F(CopyRequestTest, OntoAnEarlierSegmentShowsFromTheNextPass) {
  Block(1, 1, 0xA0011);
  Block(1, 2, 0xA0021);
  Copy(1, 2, 1, 1);
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0011, 0xA0021}));
  EXPECT_EQ(test::Seg(s, 1, 1).IndicatorNum, 2);
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0021, 0xA0021}));
}

TEST_F(CopyRequestTest, OntoTheSegmentBeingDrawnChangesNothing) {
  Block(1, 2, 0xA0021);
  Copy(1, 2, 1, 2);
  Block(1, 2, 0xA0022);
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0021, 0xA0022}));
  EXPECT_EQ(test::Seg(s, 1, 2).IndicatorNum, 3);
}

TEST_F(CopyRequestTest, ChainOfCopiesThroughLaterSegments) {
  // 1,1 copies onto 1,2 before 1,2 is drawn: 1,2's own features (and its
  // request to copy onto 2,1) are gone, and the copied request copies 1,2
  // onto itself.
  Block(1, 1, 0xA0011);
  Copy(1, 1, 1, 2);
  Block(1, 1, 0xA0012);
  Block(1, 2, 0xA0021);
  Copy(1, 2, 2, 1);
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0011, 0xA0012, 0xA0011, 0xA0012}));
  EXPECT_EQ(test::Seg(s, 2, 1).IndicatorNum, 0);
}

TEST_F(CopyRequestTest, MissingTargetsAreSkipped) {
  Copy(1, 1, 3, 1);
  Copy(1, 1, 1, 4);
  Copy(1, 1, 0, 1);
  Copy(1, 1, -1, -1);
  Copy(1, 1, 3e38f, -3e38f);
  Block(1, 1, 0xA0011);
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0011}));
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      EXPECT_EQ(test::Seg(s, i, j).IndicatorNum, i == 1 && j == 1 ? 6 : 0);
}

TEST_F(CopyRequestTest, TargetsAreRoundedHalfToEven) {
  Block(1, 1, 0xA0011);
  Copy(1, 1, 1.5f, 2.5f);  // band 2, segment 2
  DrawnBlocks();
  EXPECT_EQ(test::Seg(s, 2, 2).IndicatorNum, 2);
  EXPECT_EQ(test::Seg(s, 1, 2).IndicatorNum, 0);
  EXPECT_EQ(test::Seg(s, 2, 3).IndicatorNum, 0);
}

TEST_F(CopyRequestTest, TargetWithAZeroRadiusRangeIsDrawnWithTheSourceRanges) {
  test::Seg(s, 1, 2).RDR2 = test::Seg(s, 1, 2).RDR1;  // would fault if drawn as it was
  Block(1, 1, 0xA0011);
  Copy(1, 1, 1, 2);
  EXPECT_EQ(DrawnBlocks(), (std::vector<Colour>{0xA0011, 0xA0011}));
}

// Step 16: the line conversion.
class LineConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeBands(s, 1);
    s.Frame = RenderFrame{.AngleRes = 0.27f, .SR1 = 150, .DY = 270, .SDR = 100,
                          .SegmentAngleRes = 2.7f, .Band = 1, .Segment = 1};
  }
  std::string Convert(std::string_view list) { return ConvertLinePoints(s, 1, 1, list); }
  Session s = MakeSession();
};

TEST_F(LineConversionTest, WritesAbsoluteAnglesAndRadiiWithThreeDecimals) {
  EXPECT_EQ(Convert("10,20;30,40"), "27.000,204.000;81.000,258.000;");
  EXPECT_EQ(Convert("1.5,0.5"), "4.050,151.350;");
  EXPECT_EQ(Convert("-10,-20"), "-27.000,96.000;");
}

TEST_F(LineConversionTest, TrailingSemicolonAddsNoPoint) {
  EXPECT_EQ(Convert("10,20;30,40;"), Convert("10,20;30,40"));
}

TEST_F(LineConversionTest, EmptyAndUnreadablePartsAreZero) {
  EXPECT_EQ(Convert(""), "0.000,150.000;");
  EXPECT_EQ(Convert(";"), "0.000,150.000;");
  EXPECT_EQ(Convert("10"), "27.000,150.000;");
  EXPECT_EQ(Convert("a,b;,"), "0.000,150.000;0.000,150.000;");
  EXPECT_EQ(Convert(";;10,20"), "0.000,150.000;0.000,150.000;27.000,204.000;");
}

TEST_F(LineConversionTest, ZeroRadiusRangeFaults) {
  s.Frame.SDR = 0;
  EXPECT_THROW(Convert("10,20"), ArithmeticFault);
}

TEST_F(LineConversionTest, HugeValuesStayFinite) {
  const std::string text = Convert("1e300,-1e300");
  EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

}  // namespace
}  // namespace orbisk
