/*
 * Checks the marker and line plotting routines against a recording canvas, first directly and then
 * through the whole render pass. DrawnOf reduces every recorded call to its kind and points, so a
 * whole sequence of calls compares with one ==, and PrintTo makes mismatches readable. Marker
 * cases cover the symbol codes, rounding, degenerate and huge sizes and unknown codes. Line cases
 * cover parsing of the "angle,radius;" list and the modes that draw nothing. A separate test
 * compares the three-decimal angle text from ConvertLinePoints with std::to_chars, and
 * FeaturePassTest traces features from segment data to canvas pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "RenderTestModel.h"
#include "canvas/RecordingCanvas.h"
#include "model/ArithmeticFault.h"
#include "model/FeatureFields.h"
#include "pass/FeatureRoutines.h"
#include "pass/OrbiskToBM.h"
#include "render/PlotLine.h"
#include "render/PlotMarker.h"

namespace orbisk {
namespace {

using Points = std::vector<CanvasPoint>;

// Every call as kind and points, in order.
struct Drawn {
  CanvasCall::Kind What;
  Points At;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// Pens, fonts and other call details are dropped, so these tests check only geometry and the order
// of calls.
std::vector<Drawn> DrawnOf(const RecordingCanvas& c) {
  std::vector<Drawn> out;
  for (const CanvasCall& call : c.Calls) out.push_back({call.What, call.Points});
  return out;
}

// gtest finds this overload by argument-dependent lookup and uses it to print a mismatching Drawn.
void PrintTo(const Drawn& d, std::ostream* os) {
  *os << "kind " << d.What << ":";
  for (const CanvasPoint& p : d.At) *os << " (" << p.X << "," << p.Y << ")";
}

// Test names from the cases' descriptions.
template <typename Case>
std::string NameOfCase(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  // gtest accepts only letters, digits and underscores in test names, so every other character
  // becomes "_": "halves round to even" becomes "halves_round_to_even".
  for (const char ch : std::string(info.param.Name)) name += std::isalnum(ch) ? ch : '_';
  return name;
}

// X and Y are the centre, R1 the radius and SA the angle in degrees of the marker's position; EA
// is the symbol's half size, so a square with EA 5 at (100, 100) spans 95..105. Angle 0 points up:
// in the 45-degree case the top corner is 92.93 - 2.5 = 90.43, which rounds to 90.
struct MarkerCase {
  const char* Name;
  float X, Y, R1, SA, EA;
  const char* Symbol;
  std::vector<Drawn> Expected;
};

class PlotMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(PlotMarkerTest, DrawsTheSymbolsExactPoints) {
  const MarkerCase& m = GetParam();
  RecordingCanvas c;
  // The symbol as a marker's List names it.
  PlotMarker(c, m.X, m.Y, m.R1, 0, m.SA, m.EA, MarkerSymbolOf(m.Symbol));
  EXPECT_EQ(DrawnOf(c), m.Expected);
}

constexpr auto Ellipse = CanvasCall::Ellipse;
constexpr auto Rectangle = CanvasCall::Rectangle;
constexpr auto Polygon = CanvasCall::Polygon;

// Polygons repeat their first point at the end. For "halves round to even" the box edges 99.5 and
// 101.5 become 100 and 102. In "angle 90 lies to the right", radius 50 puts the centre at (550,
// 500), and half size 2 gives 548..552 by 498..502.
INSTANTIATE_TEST_SUITE_P(
    Symbols, PlotMarkerTest,
    ::testing::Values(
        MarkerCase{"circle", 100, 100, 0, 0, 5, "1", {{Ellipse, {{95, 95}, {105, 105}}}}},
        MarkerCase{"square", 100, 100, 0, 0, 5, "2", {{Rectangle, {{95, 95}, {105, 105}}}}},
        MarkerCase{"triangle",
                   100, 100, 0, 0, 5, "3",
                   {{Polygon, {{95, 105}, {100, 95}, {105, 105}, {95, 105}}}}},
        MarkerCase{"downtriangle",
                   100, 100, 0, 0, 5, "4",
                   {{Polygon, {{95, 95}, {100, 105}, {105, 95}, {95, 95}}}}},
        MarkerCase{"diamond",
                   100, 100, 0, 0, 5, "5",
                   {{Polygon, {{100, 95}, {105, 100}, {100, 105}, {95, 100}, {100, 95}}}}},
        // The centre stays fractional until each corner is rounded: at 45
        // degrees and radius 10 it is (107.07, 92.93).
        MarkerCase{"corners rounded after the half size is added",
                   100, 100, 10, 45, 2.5f, "5",
                   {{Polygon, {{107, 90}, {110, 93}, {107, 95}, {105, 93}, {107, 90}}}}},
        MarkerCase{"halves round to even", 100.5f, 101.5f, 0, 0, 1, "2",
                   {{Rectangle, {{100, 100}, {102, 102}}}}},
        MarkerCase{"angle 90 lies to the right", 500, 500, 50, 90, 2, "1",
                   {{Ellipse, {{548, 498}, {552, 502}}}}},
        MarkerCase{"half size 0 is a point", 100, 100, 0, 0, 0, "3",
                   {{Polygon, {{100, 100}, {100, 100}, {100, 100}, {100, 100}}}}},
        // A negative half size turns the symbol over; the canvas orders boxes.
        MarkerCase{"negative half size", 100, 100, 0, 0, -5, "3",
                   {{Polygon, {{105, 95}, {100, 105}, {95, 95}, {105, 95}}}}},
        MarkerCase{"huge half size saturates", 0, 0, 0, 0, 1e30f, "2",
                   {{Rectangle,
                     {{std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::min()},
                      {std::numeric_limits<std::int32_t>::max(),
                       std::numeric_limits<std::int32_t>::max()}}}}},
        MarkerCase{"unknown code", 100, 100, 0, 0, 5, "6", {}},
        MarkerCase{"codes compare exactly", 100, 100, 0, 0, 5, " 1", {}},
        MarkerCase{"empty code", 100, 100, 0, 0, 5, "", {}}),
    NameOfCase<MarkerCase>);

// List holds "angle,radius" pairs separated by ";". In the cases shown, only Mode 1 draws
// anything.
struct LineCase {
  const char* Name;
  std::int32_t Mode;
  const char* List;
  std::vector<Drawn> Expected;
};

class PlotLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PlotLineTest, MovesToTheFirstPointAndLinesToTheOthers) {
  const LineCase& l = GetParam();
  RecordingCanvas c;
  // With the centre at (500, 500), "0,100" goes to (500, 400), "90,100" to (600, 500) and "180,50"
  // to (500, 550).
  PlotLine(c, l.Mode, 500, 500, l.List);
  EXPECT_EQ(DrawnOf(c), l.Expected);
}

constexpr auto MoveTo = CanvasCall::MoveTo;
constexpr auto LineTo = CanvasCall::LineTo;

INSTANTIATE_TEST_SUITE_P(
    Lists, PlotLineTest,
    ::testing::Values(
        LineCase{"three points", 1, "0.000,100.000;90.000,100.000;180.000,50.000;",
                 {{MoveTo, {{500, 400}}}, {LineTo, {{600, 500}}}, {LineTo, {{500, 550}}}}},
        LineCase{"without the last semicolon", 1, "0,100;90,100",
                 {{MoveTo, {{500, 400}}}, {LineTo, {{600, 500}}}}},
        LineCase{"fractions round half to even", 1, "90,0.5;90,1.5;270,0.5",
                 {{MoveTo, {{500, 500}}}, {LineTo, {{502, 500}}}, {LineTo, {{500, 500}}}}},
        LineCase{"empty list moves to the centre", 1, "", {{MoveTo, {{500, 500}}}}},
        LineCase{"unreadable parts are the centre", 1, "x,y;90",
                 {{MoveTo, {{500, 500}}}, {LineTo, {{500, 500}}}}},
        LineCase{"mode 2 draws nothing", 2, "0,100;90,100", {}},
        LineCase{"mode 0 draws nothing", 0, "0,100;90,100", {}}),
    NameOfCase<LineCase>);

// A radius of 1e30 lies far beyond the pixel range. The test asks only that the point stays more
// than a million pixels out and on the 45-degree diagonal to within 2 pixels, not that it lands on
// fixed coordinates.
TEST(PlotLine, FarPointsKeepTheirDirection) {
  RecordingCanvas c;
  PlotLine(c, 1, 500, 500, "0,0;45,1e30");
  ASSERT_EQ(c.Calls.size(), 2u);
  const CanvasPoint far = c.Calls[1].Points[0];
  EXPECT_GT(far.X, 1000000);
  EXPECT_NEAR(far.X - 500, 500 - far.Y, 2);
}

// The converted angles carry three decimals exactly as the general
// fixed-point conversion writes them, ties to even included.
TEST(LineConversion, ThreeDecimalsMatchTheFullConversion) {
  Session s = test::MakeSession();
  test::MakeBands(s, 1);
  // Angles map one to one: the segment starts at 0 with one degree per unit.
  s.Frame = RenderFrame{.AngleRes = 1, .SR1 = 0, .DY = 100, .SDR = 100, .SegmentAngleRes = 1,
                        .Band = 1, .Segment = 1};
  test::Seg(s, 1, 1).A1 = 0;
  std::vector<float> values = {0.0625f, -0.0625f, 0.1875f, 2.0005f, -0.0001f, 0.0f,
                               1e-40f,  123.4567f, 8.9e12f, 9.1e12f, 3e38f, -3e38f};
  // A linear congruential step that wraps modulo 2^32; copying the bits into a float reaches every
  // exponent, and non-finite patterns are skipped.
  std::uint32_t bits = 0x3F800000;
  for (int k = 0; k < 20000; ++k) {
    bits = bits * 1664525u + 1013904223u;
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
  }
  for (const float v : values) {
    char expected[64];
    // The expected text comes from the exact value of the float widened to double, so ties such as
    // 0.0625 show whether rounding goes to even (0.062) and 0.1875 gives 0.188.
    const auto end = std::to_chars(expected, expected + sizeof expected, static_cast<double>(v),
                                   std::chars_format::fixed, 3).ptr;
    std::array<char, 64> text{};
    // The shortest round-trip form of the float is fed in, so the converter has to read back
    // exactly v before printing three decimals.
    std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // Only the angle before the first comma is compared; the ",0" radius is there just to form a
    // point.
    const std::string converted = ConvertLinePoints(s, 1, 1, std::string(text.data()) + ",0");
    EXPECT_EQ(converted.substr(0, converted.find(',')), std::string(expected, end)) << v;
  }
}

// Through the render pass: one band from radius 150 to 420 over 0..270
// degrees, segment data 0..100 in both directions (angle = 2.7 a, radius =
// 150 + 2.7 r).
class FeaturePassTest : public ::testing::Test {
 protected:
  void SetUp() override { test::MakeBands(s, 1); }
  std::vector<Drawn> FeatureCalls() {
    RecordingCanvas c;
    OrbiskToBM(s, c);
    std::vector<Drawn> all = DrawnOf(c);
    return {all.begin() + 3, all.end()};  // after the clear, ring and sector
  }
  Session s = test::MakeSession();
};

TEST_F(FeaturePassTest, LineIsDrawnThroughItsConvertedPoints) {
  test::Add(s, 1, 1, {.IType = ITypeLine, .PColor = 0x123456, .List = "0,0;50,100;"});
  RecordingCanvas c;
  OrbiskToBM(s, c);
  const std::vector<CanvasCall> lines = test::CallsOf(c, CanvasCall::LineTo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].Pen, 0x123456u);
  // "0,0" maps to angle 0 and radius 150, which is (500, 350). "50,100" maps to 135 degrees and
  // radius 420, and 500 + 420 * sin 135 = 796.98 rounds to 797 on both axes.
  EXPECT_EQ(FeatureCalls(), (std::vector<Drawn>{{MoveTo, {{500, 350}}}, {LineTo, {{797, 797}}}}));
  EXPECT_EQ(test::Seg(s, 1, 1).Indicators[1].List, "0,0;50,100;");  // not changed
}

TEST_F(FeaturePassTest, MarkerIsDrawnAtItsMappedPlaceWithItsSizeAndSymbol) {
  // The first marker maps to radius 150 + 2.7 * 50 = 285, centre (500, 215), and its A2 of 4 is
  // used unscaled as the half size. The second maps to 135 degrees at radius 150, centre (606.07,
  // 606.07), half size 2.
  test::Add(s, 1, 1, {.IType = ITypeMarker, .A1 = 0, .A2 = 4, .R1 = 50, .List = "3"});
  test::Add(s, 1, 1, {.IType = ITypeMarker, .A1 = 50, .A2 = 2, .R1 = 0, .List = "2"});
  EXPECT_EQ(FeatureCalls(),
            (std::vector<Drawn>{{Polygon, {{496, 219}, {500, 211}, {504, 219}, {496, 219}}},
                                {Rectangle, {{604, 604}, {608, 608}}}}));
}

// Setting RDR2 equal to RDR1 makes the radius data range zero wide; mapping R1 through it throws
// ArithmeticFault for both marker and text features instead of drawing.
TEST(FeaturePass, ZeroRadiusRangeFaultsForMarkersAndTexts) {
  for (std::int32_t type : {ITypeMarker, ITypeText}) {
    Session one = test::MakeSession();
    test::MakeBands(one, 1);
    test::Seg(one, 1, 1).RDR2 = test::Seg(one, 1, 1).RDR1;
    test::Add(one, 1, 1, {.IType = type, .A1 = 10, .A2 = 3, .R1 = 5, .List = "1"});
    RecordingCanvas c;
    EXPECT_THROW(OrbiskToBM(one, c), ArithmeticFault) << type;
  }
}

}  // namespace
}  // namespace orbisk
