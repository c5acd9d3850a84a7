// AdjustAngle, AngleRadTOXY, CompAngle, CompRadius and PlotSegment,
// checked through the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/Limits.h"
#include "render/PolarGeometry.h"
#include "render/RenderTestModel.h"

namespace orbisk {
namespace {

using test::Polar;

TEST(AdjustAngle, ZeroIsPiAndNinetyIsHalfPi) {
  EXPECT_EQ(AdjustAngle(0.0f), static_cast<float>(6.283185307179586 / 2));
  EXPECT_EQ(AdjustAngle(90.0f), static_cast<float>(90.0 / 360.0 * 6.283185307179586));
  EXPECT_EQ(AdjustAngle(180.0f), 0.0f);
  EXPECT_EQ(AdjustAngle(360.0f), static_cast<float>(-6.283185307179586 / 2));
}

TEST(AdjustAngle, NonFiniteInputGivesFiniteFloat) {
  EXPECT_TRUE(std::isfinite(AdjustAngle(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isfinite(AdjustAngle(-std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isfinite(AdjustAngle(std::numeric_limits<float>::quiet_NaN())));
}

// FloatStep against the double sum it stands for, FloatPixel(double(f) + g):
// random pairs over the whole exponent range (where a sum rounded twice
// could differ), halfway cases next to the genome positions connectors
// step through, and the overflowing, infinite and NaN ends.
TEST(FloatStep, IsTheFloatOfTheDoubleSum) {
  const auto same = [](float f, float g) {
    const float want = FloatPixel(static_cast<double>(f) + g);
    const float got = FloatStep(f, g);
    return std::memcmp(&want, &got, sizeof want) == 0 || (std::isnan(want) && std::isnan(got));
  };
  std::mt19937 random(22);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int k = 0; k < 2000000; ++k) {
    const std::uint32_t a = bits(random), b = bits(random);
    float f, g;
    std::memcpy(&f, &a, sizeof f);
    std::memcpy(&g, &b, sizeof g);
    // Near exponents; ilogb of zero, infinity or NaN is no exponent to subtract.
    if (k % 2 == 0 && std::isnormal(f) && std::isnormal(g))
      g = std::ldexp(g, std::ilogb(f) - std::ilogb(g) - k % 40);
    ASSERT_TRUE(same(f, g)) << f << " + " << g;
  }
  const float big = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  for (const auto& [f, g] : std::vector<std::pair<float, float>>{
           {2.4925e8f, 20143.4f}, {16777216.0f, 1.0f}, {16777217.0f, 0.5f}, {big, big},
           {-big, -big}, {big, -big}, {inf, 1.0f}, {1.0f, -inf}, {std::nanf(""), 1.0f},
           {1e-45f, 1e-45f}, {0.0f, -0.0f}})
    EXPECT_TRUE(same(f, g)) << f << " + " << g;
}

TEST(AngleRadTOXY, AnglesGrowClockwiseFromTwelveOClock) {
  struct Row { float angle; std::int32_t x, y; };
  for (const Row& row : {Row{0, 0, -100}, Row{90, 100, 0}, Row{180, 0, 100}, Row{270, -100, 0},
                         Row{45, 71, -71}}) {
    std::int32_t x = 7, y = 7;
    AngleRadTOXY(AdjustAngle(row.angle), 100.0f, x, y);
    EXPECT_EQ(x, row.x) << row.angle;
    EXPECT_EQ(y, row.y) << row.angle;
  }
}

TEST(AngleRadTOXY, RoundsHalfToEven) {
  // At 180 degrees the adjusted angle is exactly 0: cos is 1, y is R itself.
  std::int32_t x = 0, y = 0;
  AngleRadTOXY(AdjustAngle(180.0f), 2.5f, x, y);
  EXPECT_EQ(y, 2);
  AngleRadTOXY(AdjustAngle(180.0f), 3.5f, x, y);
  EXPECT_EQ(y, 4);
  AngleRadTOXY(AdjustAngle(180.0f), -2.5f, x, y);
  EXPECT_EQ(y, -2);
  EXPECT_EQ(x, 0);
}

// Far points keep their direction: the radius is cut, not x and y apart.
TEST(AngleRadTOXY, HugeRadiusKeepsTheDirectionAndNaNGivesZero) {
  std::int32_t x = 7, y = 7;
  AngleRadTOXY(AdjustAngle(90.0f), std::numeric_limits<float>::infinity(), x, y);
  EXPECT_EQ(x, 16777216);
  EXPECT_NEAR(y, 0, 1);
  AngleRadTOXY(AdjustAngle(45.0f), 1e30f, x, y);
  EXPECT_GT(x, 10000000);
  EXPECT_NEAR(x, -y, 2);
  AngleRadTOXY(std::numeric_limits<float>::quiet_NaN(), 10.0f, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

// angle 0 with radius 100 about (500, 500) is (500, 400); 90 gives (600, 500).
TEST(PlotSegment, EqualAnglesDrawARadialLine) {
  for (const auto& [angle, end] : {std::pair{0.0f, CanvasPoint{500, 400}},
                                   std::pair{90.0f, CanvasPoint{600, 500}}}) {
    RecordingCanvas c;
    PlotSegment(c, 500, 500, 0, 100, angle, angle, 0);
    ASSERT_EQ(c.Calls.size(), 2u);
    EXPECT_EQ(c.Calls[0].What, CanvasCall::MoveTo);
    EXPECT_EQ(c.Calls[0].Points[0], (CanvasPoint{500, 500}));
    EXPECT_EQ(c.Calls[1].What, CanvasCall::LineTo);
    EXPECT_EQ(c.Calls[1].Points[0], end);
  }
}

TEST(PlotSegment, RadialLineIgnoresTheBrush) {
  RecordingCanvas c;
  c.SetBrushColor(0x123456);
  PlotSegment(c, 500, 500, 100, 200, 180, 180, 0x123456);
  ASSERT_EQ(c.Calls.size(), 2u);
  EXPECT_EQ(c.Calls[0].Points[0], (CanvasPoint{500, 600}));
  EXPECT_EQ(c.Calls[1].Points[0], (CanvasPoint{500, 700}));
}

TEST(PlotSegment, BothEqualDrawsALineOfZeroLength) {
  RecordingCanvas c;
  PlotSegment(c, 500, 500, 100, 100, 90, 90, 0);
  ASSERT_EQ(c.Calls.size(), 2u);
  EXPECT_EQ(c.Calls[0].Points[0], (CanvasPoint{600, 500}));
  EXPECT_EQ(c.Calls[1].Points[0], (CanvasPoint{600, 500}));
}

// a full ring with R2 = 300 has n = Round(2pi * 300 / 3) = 628 steps and
// 1261 points, in the order inner start, outer start, n outer steps, outer
// end, inner end, n inner steps back, inner start.
TEST(PlotSegment, FullRingHas628StepsAnd1261Points) {
  RecordingCanvas c;
  PlotSegment(c, 500, 500, 200, 300, 0, 360, 0);
  ASSERT_EQ(c.Calls.size(), 1u);
  ASSERT_EQ(c.Calls[0].What, CanvasCall::Polygon);
  const std::vector<CanvasPoint>& p = c.Calls[0].Points;
  ASSERT_EQ(p.size(), 1261u);
  const int n = 628;
  EXPECT_EQ(p[0], (CanvasPoint{500, 300}));      // P(a1, R1)
  EXPECT_EQ(p[1], (CanvasPoint{500, 200}));      // P(a1, R2)
  EXPECT_EQ(p[1 + 157], (CanvasPoint{800, 500}));  // quarter way round: 90 degrees
  EXPECT_EQ(p[1 + 314], (CanvasPoint{500, 800}));  // half way: 180 degrees
  EXPECT_EQ(p[1 + 471], (CanvasPoint{200, 500}));  // 270 degrees
  EXPECT_EQ(p[2 + n], (CanvasPoint{500, 200}));  // P(a2, R2)
  EXPECT_EQ(p[3 + n], (CanvasPoint{500, 300}));  // P(a2, R1)
  EXPECT_EQ(p[3 + n + 157], (CanvasPoint{300, 500}));  // back to 270 degrees on R1
  EXPECT_EQ(p[3 + n + 314], (CanvasPoint{500, 700}));  // back to 180 degrees
  EXPECT_EQ(p.back(), (CanvasPoint{500, 300}));         // P(a1, R1) again
}

// Every point of the ring, recomputed independently: step in 32-bit
// float, repeated 32-bit additions, rounding half to even.
TEST(PlotSegment, FullRingPointsFollowRepeatedFloatSteps) {
  RecordingCanvas c;
  PlotSegment(c, 500, 500, 200, 300, 0, 360, 0);
  const std::vector<CanvasPoint>& p = c.Calls.at(0).Points;
  const int n = 628;
  const float a1 = AdjustAngle(0), a2 = AdjustAngle(360);
  const float step = static_cast<float>((static_cast<double>(a2) - a1) / n);
  std::vector<CanvasPoint> expected{Polar(500, 500, a1, 200), Polar(500, 500, a1, 300)};
  float a = a1;
  for (int k = 0; k < n; ++k) expected.push_back(Polar(500, 500, a += step, 300));
  expected.push_back(Polar(500, 500, a2, 300));
  expected.push_back(Polar(500, 500, a2, 200));
  a = a2;
  for (int k = 0; k < n; ++k) expected.push_back(Polar(500, 500, a -= step, 200));
  expected.push_back(Polar(500, 500, a1, 200));
  EXPECT_EQ(p, expected);
}

TEST(PlotSegment, EqualRadiiDrawAnArcWithNPlusOneLines) {
  RecordingCanvas c;
  c.SetBrushColor(0x00FF00);
  PlotSegment(c, 500, 500, 300, 300, 0, 90, 0);
  // n = Round(300 * 2pi * 90 / 360 / 3) = Round(157.08) = 157.
  ASSERT_EQ(c.Calls.size(), 1u + 157 + 1);
  EXPECT_EQ(c.Calls.front().What, CanvasCall::MoveTo);
  EXPECT_EQ(c.Calls.front().Points[0], (CanvasPoint{500, 200}));
  for (std::size_t k = 1; k < c.Calls.size(); ++k) EXPECT_EQ(c.Calls[k].What, CanvasCall::LineTo);
  EXPECT_EQ(c.Calls.back().Points[0], (CanvasPoint{800, 500}));
  EXPECT_TRUE(test::CallsOf(c, CanvasCall::Polygon).empty());
}

TEST(PlotSegment, ReversedAnglesUseOneStep) {
  RecordingCanvas c;
  PlotSegment(c, 500, 500, 100, 200, 90, 0, 0);
  ASSERT_EQ(c.Calls.size(), 1u);
  const std::vector<CanvasPoint> expected{{600, 500}, {700, 500}, {500, 300}, {500, 300},
                                          {500, 400}, {600, 500}, {600, 500}};
  EXPECT_EQ(c.Calls[0].Points, expected);
}

TEST(PlotSegment, SmallSectorHasAtLeastOneStep) {
  RecordingCanvas c;
  PlotSegment(c, 0, 0, 1, 2, 10, 11, 0);
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Points.size(), 7u);
}

TEST(PlotSegment, WiderThan360WindsAround) {
  RecordingCanvas c;
  PlotSegment(c, 500, 500, 200, 300, 0, 720, 0);
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Points.size(), 2u * 1257 + 5);  // Round(1256.64) = 1257
}

// Beyond the radius any pen can reach on the canvas, more steps would refine
// nothing visible: the step count follows that radius, and the cap bounds it.
TEST(PlotSegment, StepCountFollowsTheVisibleRadiusAndIsCapped) {
  RecordingCanvas c;
  PlotSegment(c, 500, 500, 1, 1e9f, 0, 360, 0);
  const double visible = std::hypot(500.0, 500.0) + 1000 + 1024;
  ASSERT_EQ(c.Calls.size(), 1u);
  EXPECT_EQ(c.Calls[0].Points.size(), 2u * std::lround(visible * 6.283185307179586 / 3) + 5);

  RecordingCanvas far;  // a centre far off the canvas leaves only the cap
  PlotSegment(far, 1e7f, 500, 1, 1e9f, 0, 360, 0);
  EXPECT_EQ(far.Calls[0].Points.size(), 2u * MaxSegmentSteps + 5);
  RecordingCanvas arc;
  PlotSegment(arc, 1e7f, 500, 1e30f, 1e30f, 0, 1000, 0);
  EXPECT_EQ(arc.Calls.size(), 1u + MaxSegmentSteps + 1);
}

// Odd-even filling shows only the parity of full turns and the remainder, so
// a sector of thousands of turns is drawn with two or three.
TEST(PlotSegment, ManyTurnsFoldToTheSameParity) {
  RecordingCanvas many, few;
  PlotSegment(many, 500, 500, 100, 200, 10, 10 + 360 * 1001 + 30, 0);
  PlotSegment(few, 500, 500, 100, 200, 10, 10 + 360 * 3 + 30, 0);
  ASSERT_EQ(many.Calls.size(), 1u);
  EXPECT_EQ(many.Calls[0].Points, few.Calls[0].Points);
  RecordingCanvas four;  // up to four turns nothing is folded
  PlotSegment(four, 500, 500, 100, 200, 0, 1440, 0);
  EXPECT_EQ(four.Calls[0].Points.size(), 2u * std::lround(200 * 6.283185307179586 * 4 / 3) + 5);
}

TEST(PlotSegment, NonFiniteInputsStayBounded) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float values[] = {0.0f, 100.0f, -1e30f, inf, -inf, nan};
  for (float r2 : values)
    for (float ea : values) {
      RecordingCanvas c;
      PlotSegment(c, 500, 500, 10, r2, 0, ea, 0);
      PlotSegment(c, nan, inf, r2, r2, ea, 0, 0);
      std::size_t points = 0;
      for (const CanvasCall& call : c.Calls) points += call.Points.size();
      EXPECT_LE(points, 2u * (2u * MaxSegmentSteps + 5));
    }
}

// CompAngle and CompRadius read the render frame and the segment's ranges.
class CompTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeBands(s, 2, 3);
    tSegment& seg = test::Seg(s, 2, 3);
    seg.A1 = 100;
    seg.ADR1 = 50;
    seg.RDR1 = -20;
    s.Graph.Rot = 10;
    s.Frame = RenderFrame{.AngleRes = 0.25f, .SR1 = 150, .DY = 270, .SDR = 40,
                          .SegmentAngleRes = 0.5f, .Band = 2, .Segment = 3};
  }
  Session s = test::MakeSession();
};

TEST_F(CompTest, AngleMapsAdr1OntoTheSegmentStart) {
  EXPECT_FLOAT_EQ(CompAngle(s, 2, 3, 50), 10 + 100 * 0.25f);
  EXPECT_FLOAT_EQ(CompAngle(s, 2, 3, 60), 10 + 100 * 0.25f + 10 * 0.5f);
  EXPECT_FLOAT_EQ(CompAngle(s, 2, 3, 0), 10 + 25 - 25);  // below ADR1: not limited
  s.Graph.DR1 = 20;
  EXPECT_FLOAT_EQ(CompAngle(s, 2, 3, 50), 10 + 120 * 0.25f);  // DR1 is added
}

TEST_F(CompTest, RadiusMapsTheRadiusDataRangeOntoTheSegment) {
  EXPECT_FLOAT_EQ(CompRadius(s, 2, 3, -20), 150);
  EXPECT_FLOAT_EQ(CompRadius(s, 2, 3, 20), 420);
  EXPECT_FLOAT_EQ(CompRadius(s, 2, 3, 0), 150 + 135);
  EXPECT_FLOAT_EQ(CompRadius(s, 2, 3, 60), 690);  // beyond RDR2: not limited
}

TEST_F(CompTest, MissingSegmentReadsZeroRangesInsteadOfOutOfBounds) {
  EXPECT_FLOAT_EQ(CompAngle(s, 9, 9, 4), 10 + 4 * 0.5f);
  EXPECT_FLOAT_EQ(CompRadius(s, 0, -1, 20), 150 + 270 * 0.5f);
}

TEST_F(CompTest, ZeroRadiusRangeThrowsNamingBandAndSegment) {
  s.Frame.SDR = 0;
  try {
    CompRadius(s, 2, 3, 5);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.Band, 2);
    EXPECT_EQ(f.Segment, 3);
    EXPECT_NE(std::string(f.what()).find("band 2, segment 3"), std::string::npos) << f.what();
    EXPECT_NE(std::string(f.what()).find("radius data range"), std::string::npos) << f.what();
  }
  s.Frame.Feature = 4;
  try {
    CompRadius(s, 2, 3, 5);
    FAIL() << "no fault";
  } catch (const ArithmeticFault& f) {
    EXPECT_EQ(f.Feature, 4);
    EXPECT_NE(std::string(f.what()).find("band 2, segment 3, feature 4"), std::string::npos);
  }
}

TEST_F(CompTest, ExtremeValuesStayFinite) {
  s.Frame.SDR = 1e-38f;
  EXPECT_TRUE(std::isfinite(CompRadius(s, 2, 3, 3e38f)));
  s.Frame.SegmentAngleRes = 3e38f;
  EXPECT_TRUE(std::isfinite(CompAngle(s, 2, 3, 3e38f)));
  s.Frame.SegmentAngleRes = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(CompAngle(s, 2, 3, 1), 0.0f);
}

}  // namespace
}  // namespace orbisk
