#include "tracks/PlotConnector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/ArithmeticFault.h"
#include "model/ScriptText.h"
#include "render/PolarGeometry.h"
#include "tracks/ConnectorCurve.h"
#include "tracks/TrackCall.h"
#include "TrackRender.h"

namespace orbisk::test {
namespace {

// The layout of TrackRender with two segments: band 1 from radius 150 to
// 420 about (500, 500); segment 1 covers 0..135 degrees, segment 2
// 135..270, each over the angle data 0..100 (1.35 degrees per unit).
constexpr float AngleRes = 0.27f;
constexpr float SegmentAngleRes = 1.35f;
constexpr float Inner = 150 - 5;  // inner edge with the default anchor distance
constexpr float Outer = 420 - 5;

struct Where {
  std::int32_t Segment;
  float Position;
  float Radius;
};

CanvasPoint At(const Where& w) {
  const double start = (w.Segment - 1) * 500.0 * AngleRes;
  const float angle = static_cast<float>(start + static_cast<double>(w.Position) * SegmentAngleRes);
  return Polar(500, 500, AdjustAngle(angle), w.Radius);
}

struct Connector : TrackModel {
  Connector() : TrackModel(2) {}

  void Draw(std::initializer_list<std::string_view> lines) {
    AddBlock(ITypeConnector, Block(lines));
    Render();
  }

  std::vector<CanvasPoint> Outline() const {
    const auto polygons = FeatureCalls(CanvasCall::Polygon);
    return polygons.size() == 1 ? polygons[0].Points : std::vector<CanvasPoint>{};
  }
};

TEST(Connector, TrapezoidRunsAlongBothStretchesIn205Points) {
  Connector f;
  f.Draw({"type=polygon.trapez", "source=1,1,10,20", "target=1,2,50,60"});
  const std::vector<CanvasPoint> p = f.Outline();
  ASSERT_EQ(p.size(), 205u);
  EXPECT_EQ(p[0], At({1, 10, Inner}));    // S11
  EXPECT_EQ(p[1], At({1, 10, Inner}));    // source arc, first point at the stretch's start
  EXPECT_EQ(p[100], At({1, 20, Inner}));  // ... and the hundredth at its end
  EXPECT_EQ(p[101], At({1, 20, Inner}));  // S12
  EXPECT_EQ(p[102], At({2, 50, Inner}));  // s21
  EXPECT_EQ(p[103], At({2, 50, Inner}));
  EXPECT_EQ(p[202], At({2, 60, Inner}));
  EXPECT_EQ(p[203], At({2, 60, Inner}));  // S22
  EXPECT_EQ(p[204], p[0]);
}

// Each of an arc's 100 points is the point of its step along the stretch,
// for stretches of many pixels, of a few and of less than one.
TEST(Connector, EveryArcPointIsThePointOfItsStep) {
  const std::pair<float, float> stretches[] = {{10, 20}, {50, 51}, {50, 50.05f}, {60, 40}};
  for (const auto& [from, to] : stretches) {
    Connector f;
    const std::string target = "target=1,2," + std::to_string(from) + "," + std::to_string(to);
    f.Draw({"type=polygon.trapez", "source=1,1,10,20", target});
    const std::vector<CanvasPoint> p = f.Outline();
    ASSERT_EQ(p.size(), 205u);
    float at = ToFloat(std::stod(std::to_string(from)));
    const float end = ToFloat(std::stod(std::to_string(to)));
    const float step = ToFloat((static_cast<double>(end) - at) / 99.0);
    for (int k = 0; k < 100; ++k) {
      EXPECT_EQ(p[103 + k], At({2, at, Inner})) << from << ".." << to << " point " << k;
      at = FloatPixel(static_cast<double>(at) + step);
    }
  }
}

TEST(Connector, ParabolicSidesHaveOnePointPerPixelColumnBetweenTheCorners) {
  Connector f;
  f.Draw({"source=1,1,10,20", "target=1,2,50,60"});
  const std::vector<CanvasPoint> p = f.Outline();
  const CanvasPoint S11 = At({1, 10, Inner}), S12 = At({1, 20, Inner});
  const CanvasPoint s21 = At({2, 50, Inner}), S22 = At({2, 60, Inner});
  const std::size_t curve1 = std::abs(s21.X - S12.X) - 1;
  const std::size_t curve2 = std::abs(S11.X - S22.X) - 1;
  ASSERT_EQ(p.size(), 105 + curve1 + curve2)
      << S11.X << " " << S12.X << " " << s21.X << " " << S22.X;
  EXPECT_EQ(p[0], S11);
  EXPECT_EQ(p[1], S12);
  // Curve 1 starts in S12's column and walks one column at a time.
  const int step = S12.X > s21.X ? -1 : 1;
  for (std::size_t k = 0; k < curve1; ++k) EXPECT_EQ(p[2 + k].X, S12.X + step * int(k));
  EXPECT_LE(std::abs(p[2].Y - S12.Y), 1);
  EXPECT_EQ(p[2 + curve1], s21);
  EXPECT_EQ(p[3 + curve1], s21);  // the target arc begins at the stretch's start
  EXPECT_EQ(p[102 + curve1], S22);  // the arc ends on the stretch's end
  EXPECT_EQ(p[103 + curve1], S22);
  EXPECT_EQ(p.back(), S11);
  EXPECT_EQ(p[104 + curve1].X, S22.X);  // curve 2 starts in S22's column
}

// The ribbon runs along both stretches; its curves bow towards the centre,
// more with a larger pull, and none reaches past the centre's side.
TEST(Connector, BezierRibbonJoinsBothStretchesWithCurvesTowardsTheCentre) {
  const auto farthest = [](const std::vector<CanvasPoint>& p, std::size_t from, std::size_t to) {
    double least = 1e9;  // the smallest distance from the centre along the curve
    for (std::size_t k = from; k < to; ++k) least = std::min(least, std::hypot(p[k].X - 500.0, p[k].Y - 500.0));
    return least;
  };
  double previous = 1e9;
  for (const char* pull : {"pull=0", "pull=0.5", "pull=1"}) {
    Connector f;
    f.Draw({"type=polygon.bezier", "source=1,1,10,20", "target=1,2,50,60", pull});
    const std::vector<CanvasPoint> p = f.Outline();
    ASSERT_GT(p.size(), 206u) << pull;
    EXPECT_EQ(p[0], At({1, 10, Inner}));
    EXPECT_EQ(p[100], At({1, 20, Inner}));  // the source arc ends on the stretch's end
    EXPECT_EQ(p[101], At({1, 20, Inner}));  // S12, then the first curve
    const auto s21 = std::find(p.begin() + 102, p.end(), At({2, 50, Inner}));
    ASSERT_NE(s21, p.end()) << pull;
    const std::size_t curve = static_cast<std::size_t>(s21 - p.begin());
    EXPECT_EQ(p[curve + 100], At({2, 60, Inner})) << pull;  // the target arc
    EXPECT_EQ(p.back(), p[0]);
    const double inner = farthest(p, 102, curve);
    EXPECT_LT(inner, previous) << pull;
    previous = inner;
  }
}

TEST(Connector, BezierLineJoinsTheMiddlesOfTheStretches) {
  Connector f;
  f.Draw({"type=bezier", "source=1,1,10,20", "target=1,2,50,60", "pull=1"});
  const auto moves = f.FeatureCalls(CanvasCall::MoveTo);
  const auto lines = f.FeatureCalls(CanvasCall::LineTo);
  ASSERT_EQ(moves.size(), 1u);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(moves[0].Points[0], At({1, 15, Inner}));
  EXPECT_EQ(lines.back().Points[0], At({2, 55, Inner}));
  // Halfway, a curve pulled to the centre passes half the way from the ends' middle to it.
  const CanvasPoint a = At({1, 15, Inner}), b = At({2, 55, Inner});
  const CanvasPoint mid = lines[lines.size() / 2].Points[0];
  EXPECT_NEAR(mid.X, (a.X + b.X) / 4.0 + 250, 6);
  EXPECT_NEAR(mid.Y, (a.Y + b.Y) / 4.0 + 250, 6);
}

TEST(Connector, CornersFollowAnchorsDistancesAndStretches) {
  struct Case {
    std::vector<std::string_view> Extra;  // lines after "type=line"
    Where S11, s21;
  };
  const std::vector<Case> cases = {
      {{"source=1,1,10,20", "target=1,2,50,60"}, {1, 10, Inner}, {2, 50, Inner}},
      // Differing anchors swap the source corners.
      {{"anchor=out,in", "source=1,1,10,20", "target=1,2,50,60"}, {1, 20, Outer}, {2, 50, Inner}},
      {{"anchor=in,out", "source=1,1,10,20", "target=1,2,50,60"}, {1, 20, Inner}, {2, 50, Outer}},
      {{"anchor=out,out", "source=1,1,10,20", "target=1,2,50,60"}, {1, 10, Outer}, {2, 50, Outer}},
      {{"anchordistance=3", "source=1,1,10,20", "target=1,2,50,60"}, {1, 10, 153}, {2, 50, 153}},
      {{"anchordistance=3,-10", "source=1,1,10,20", "target=1,2,50,60"}, {1, 10, 153}, {2, 50, 140}},
      {{"anchordistance=3,", "source=1,1,10,20", "target=1,2,50,60"}, {1, 10, 153}, {2, 50, 153}},
      // A position of 0 is not given: the segment's range ends are used.
      {{"source=1,1,0,20", "target=1,2"}, {1, 0, Inner}, {2, 0, Inner}},
  };
  for (const Case& c : cases) {
    Connector fixture;  // a fresh model per case
    std::string text;
    for (std::string_view line : c.Extra) text.append(line).append("|");
    fixture.AddBlock(ITypeConnector, "type=line|" + text + "//|");
    fixture.Render();
    const auto moves = fixture.FeatureCalls(CanvasCall::MoveTo);
    const auto lines = fixture.FeatureCalls(CanvasCall::LineTo);
    ASSERT_EQ(moves.size(), 1u) << text;
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(moves[0].Points[0], At(c.S11)) << text;
    EXPECT_EQ(lines[0].Points[0], At(c.s21)) << text;
  }
}

TEST(Connector, WaistOfOneHalfMakesBothCurvesMeet) {
  Connector f;
  f.Draw({"taille=0.5", "supportposition=0.5", "source=1,1,10,20", "target=1,2,50,60"});
  const std::vector<CanvasPoint> p = f.Outline();
  ASSERT_FALSE(p.empty());
  const auto mid = [](CanvasPoint a, CanvasPoint b) {
    return CanvasPoint{RoundToInt(a.X + 0.5 * (b.X - a.X)), RoundToInt(a.Y + 0.5 * (b.Y - a.Y))};
  };
  const CanvasPoint I1 = mid(At({1, 20, Inner}), At({2, 50, Inner}));
  const CanvasPoint I2 = mid(At({1, 10, Inner}), At({2, 60, Inner}));
  const CanvasPoint waist = mid(I1, I2);
  int hits = 0;
  for (const CanvasPoint& q : p)
    if (q.X == waist.X && std::abs(q.Y - waist.Y) <= 1) ++hits;
  EXPECT_EQ(hits, 2);  // one on each curve
}

TEST(Connector, InvalidBlocksWriteOneLineAndDrawNothing) {
  struct Case {
    std::vector<std::string_view> Lines;
    std::string Message;
  };
  const std::vector<Case> cases = {
      {{"source=0,1", "target=1,2"}, "\"Feature.Polygone\": Invalid source band."},
      {{"source=2,1", "target=1,2"}, "\"Feature.Polygone\": Invalid source band."},
      {{"source=1,3", "target=1,2"}, "\"Feature.Polygone\": Invalid source segment."},
      {{"source=1,0", "target=1,2"}, "\"Feature.Polygone\": Invalid source segment."},
      {{"source=1,1", "target=-1,2"}, "\"Feature.Polygone\": Invalid target band."},
      {{"source=1,1", "target=1,9"}, "\"Feature.Polygone\": Invalid target segment."},
      // The first fault abandons the block, whatever follows.
      {{"source=0,1", "source=1,1", "target=1,2"}, "\"Feature.Polygone\": Invalid source band."},
      {{"type=Line", "source=1,1", "target=1,2"}, "Non supported polygon type \"+Line\""},
      {{"source=1,1", "type=polygon", "target=9,9"}, "Non supported polygon type \"+polygon\""},
      {{"type=line", "target=1,2"},
       "\"Feature.Polygone\": No source line in the connector block of line 12; nothing drawn."},
      {{"source=1,1"},
       "\"Feature.Polygone\": No target line in the connector block of line 12; nothing drawn."},
  };
  for (const Case& c : cases) {
    Connector fixture;
    std::string text;
    for (std::string_view line : c.Lines) text.append(line).append("|");
    fixture.AddBlock(ITypeConnector, text + "//|");
    Seg(fixture.S, 1, 1).Indicators[1].Source.Line = 12;
    fixture.Render();
    EXPECT_EQ(fixture.Log.Lines, std::vector<std::string>{c.Message}) << text;
    EXPECT_TRUE(fixture.FeatureCalls(CanvasCall::Polygon).empty()) << text;
    EXPECT_TRUE(fixture.FeatureCalls(CanvasCall::LineTo).empty()) << text;
  }
}

TEST(Connector, ZeroWidthRangesAndColumnZeroStopTheRender) {
  struct Case {
    std::string_view Name;
    void (*Change)(Session&);
    std::string_view Target;
    std::string_view Part;  // expected in the message
  };
  const std::vector<Case> cases = {
      {"angle range", [](Session& s) { Seg(s, 1, 2).ADR2 = 0; }, "target=1,2,50,60",
       "target segment (band 1, segment 2) has an angle data range of zero width"},
      {"radius range", [](Session& s) { Seg(s, 1, 2).RDR1 = 100; }, "target=1,2,50,60",
       "target segment (band 1, segment 2) has a radius data range of zero width"},
      // Position 100 of segment 2 lies at 270 degrees; at radius 500 that is
      // pixel column 0, the divisor of the parabola.
      {"column 0", [](Session&) {}, "target=1,2,100,90|anchordistance=-5,350", "pixel column 0"},
  };
  for (const Case& c : cases) {
    Connector fixture;
    c.Change(fixture.S);
    fixture.AddBlock(ITypeConnector, "source=1,1,10,20|" + std::string(c.Target) + "|//|");
    try {
      fixture.Render();
      ADD_FAILURE() << c.Name << ": no fault";
    } catch (const ArithmeticFault& e) {
      EXPECT_NE(std::string(e.what()).find(c.Part), std::string::npos) << c.Name << ": " << e.what();
      EXPECT_EQ(e.Band, 1) << c.Name;
      EXPECT_EQ(e.Segment, 1) << c.Name;
      EXPECT_EQ(e.Feature, 1) << c.Name;
    }
  }
}

TEST(Connector, LeavesTheRenderFrameAsItFoundIt) {
  Connector f;
  Session& S = f.S;
  S.Frame = RenderFrame{AngleRes, 11, 22, 33, 44, 1, 1, 1, 1000};
  const RenderFrame before = S.Frame;
  TrackCall call{S, f.Canvas, 500, 500, 1, 1, 1, FeaturePen, FeatureBrush, 1};
  PlotConnector(call, Block({"source=1,1,10,20", "target=1,2,50,60"}));
  EXPECT_EQ(S.Frame.SR1, before.SR1);
  EXPECT_EQ(S.Frame.DY, before.DY);
  EXPECT_EQ(S.Frame.SDR, before.SDR);
  EXPECT_EQ(S.Frame.SegmentAngleRes, before.SegmentAngleRes);
}

TEST(Connector, HostileValuesStayBounded) {
  // Far corners and a huge waist: the curves keep to a few picture widths
  // around the picture instead of one point per column out to 2^24.
  const CurveColumns columns = VisibleCurveColumns(1000, 1000);
  const std::size_t bound = 105 + 2 * static_cast<std::size_t>(columns.High - columns.Low + 1);
  const std::vector<std::vector<std::string_view>> blocks = {
      {"anchordistance=2000000000,-2000000000", "source=1,1,10,20", "target=1,2,50,60"},
      {"taille=1e30", "supportposition=-1e30", "source=1,1,10,20", "target=1,2,50,60"},
      {"source=1,1,10,10", "target=1,1,10,10"},  // one zero-width stretch to itself
      {"source=1,1,1e30,-1e30", "target=1,2,3e38,3e38"},
  };
  for (const auto& lines : blocks) {
    Connector fixture;
    std::string text;
    for (std::string_view line : lines) text.append(line).append("|");
    fixture.AddBlock(ITypeConnector, text + "//|");
    fixture.Render();
    const auto polygons = fixture.FeatureCalls(CanvasCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u) << text;
    EXPECT_LE(polygons[0].Points.size(), bound) << text;
  }
}

TEST(Parabel, PassesThroughItsPointsAndRefusesZeroDivisors) {
  struct Case {
    float x1, y1, x2, y2, x3, y3;
    bool Solvable;
  };
  const std::vector<Case> cases = {
      {1, 1, 2, 4, 3, 9, true},              // y = x^2
      {100, 50, 300, 10, 700, 400, true},
      {200, 10, 200, 50, 600, 90, true},     // x1 = x2: nudged apart
      {200, 10, 600, 50, 600, 90, true},     // x2 = x3
      {200, 10, 200, 50, 200, 90, true},     // all three
      {0, 10, 300, 50, 600, 90, false},      // first point on column 0
      {300, 10, 0, 50, 600, 90, false},      // second point on column 0
      {2e7f, 10, 2e7f, 50, 600, 90, false},  // too far for the nudge to move
  };
  for (const Case& c : cases) {
    const auto p = Parabel(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
    ASSERT_EQ(p.has_value(), c.Solvable) << c.x1 << "," << c.x2 << "," << c.x3;
    if (!p || c.x1 == c.x2 || c.x2 == c.x3) continue;
    for (const auto [x, y] : {std::pair{c.x1, c.y1}, {c.x2, c.y2}, {c.x3, c.y3}}) {
      const double at = p->a * double(x) * x + p->b * double(x) + p->c;
      EXPECT_NEAR(at, y, 0.05) << "x = " << x;
    }
  }
}

}  // namespace
}  // namespace orbisk::test
