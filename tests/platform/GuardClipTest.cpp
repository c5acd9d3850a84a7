/*
 * Tests ClipSegment and ClipPolygon against a 100 x 50 box at the origin, with coordinates up to
 * 1e12 far outside it. ClipSegment trims both end points in place and returns whether any part is
 * kept; each case gives the expected ends. ClipPolygon is judged by the area it leaves, by every
 * result vertex lying in the box, and by returning a polygon that is already inside unchanged. A
 * polygon of ten thousand far-out vertices must shrink to a handful.
 */
#include "raster/GuardClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace orbisk {
namespace {

const ClipBox Box{0, 0, 100, 50};

TEST(ClipSegment, TrimsToTheBoxOrDropsWhatMissesIt) {
  struct Case {
    ClipPoint A, B;
    bool Kept;
    ClipPoint ExpectA, ExpectB;
  };
  // The corner case runs along y = x + 50 and meets the box only at (0, 50), a zero-length segment
  // that is still kept; the last case runs along y = x + 1, entering at (0, 1) and leaving through
  // the bottom at (49, 50).
  const Case cases[] = {
      {{10, 10}, {20, 20}, true, {10, 10}, {20, 20}},            // inside: unchanged
      {{-100, 25}, {200, 25}, true, {0, 25}, {100, 25}},         // across
      {{50, 25}, {50, 1e12}, true, {50, 25}, {50, 50}},          // one end out
      {{-10, -10}, {110, 110}, true, {0, 0}, {50, 50}},          // diagonal
      {{-10, 60}, {110, 60}, false, {}, {}},                     // below
      {{200, 0}, {300, 50}, false, {}, {}},                      // right
      {{-10, 40}, {20, 70}, true, {0, 50}, {0, 50}},             // touches a corner
      {{-1e12, -1e12 + 1}, {1e12, 1e12 + 1}, true, {0, 1}, {49, 50}},
  };
  for (const Case& c : cases) {
    ClipPoint a = c.A, b = c.B;
    ASSERT_EQ(ClipSegment(Box, a, b), c.Kept) << c.A.X << "," << c.A.Y;
    if (!c.Kept) continue;
    EXPECT_NEAR(a.X, c.ExpectA.X, 1e-3) << c.A.X << "," << c.A.Y;
    EXPECT_NEAR(a.Y, c.ExpectA.Y, 1e-3) << c.A.X << "," << c.A.Y;
    EXPECT_NEAR(b.X, c.ExpectB.X, 1e-3) << c.A.X << "," << c.A.Y;
    EXPECT_NEAR(b.Y, c.ExpectB.Y, 1e-3) << c.A.X << "," << c.A.Y;
  }
}

// Shoelace formula, with the last vertex wrapping to the first; for (10,10), (20,10), (20,20) the
// cross products are -100, 200 and 0, so the area is 100 / 2 = 50. An empty polygon gives 0.
double Area(const std::vector<ClipPoint>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ClipPoint& p = polygon[i];
    const ClipPoint& q = polygon[(i + 1) % polygon.size()];
    twice += p.X * q.Y - q.X * p.Y;
  }
  return std::abs(twice) / 2;
}

TEST(ClipPolygon, KeepsTheAreaInsideTheBox) {
  struct Case {
    std::vector<ClipPoint> Points;
    double Area;
  };
  const Case cases[] = {
      {{{10, 10}, {20, 10}, {20, 20}}, 50},                          // inside
      {{{-1e12, -1e12}, {1e12, -1e12}, {0, 1e12}}, 5000},            // encloses the box
      {{{-1e12, 25}, {1e12, 25}, {1e12, 1e12}, {-1e12, 1e12}}, 2500},  // lower half
      {{{200, 200}, {300, 200}, {300, 300}}, 0},                     // outside
      // Winds round the box and back: the box is covered twice.
      {{{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}, {-1e9, 1e9}}, 5000},
  };
  for (const Case& c : cases) {
    const std::vector<ClipPoint> clipped = ClipPolygon(Box, c.Points);
    // Areas are compared, not vertices, so the order and starting point of the clipped polygon do
    // not matter.
    EXPECT_NEAR(Area(clipped), c.Area, 1e-6) << c.Points[0].X << "," << c.Points[0].Y;
    for (const ClipPoint& p : clipped) EXPECT_TRUE(Box.Contains(p)) << p.X << "," << p.Y;
  }
  const std::vector<ClipPoint> inside{{10, 10}, {20, 10}, {20, 20}};
  EXPECT_EQ(ClipPolygon(Box, inside), inside);
}

// A polygon whose vertices all lie far out, around the box, becomes the box:
// a handful of edges however many vertices it had.
TEST(ClipPolygon, FarVerticesMergeAlongTheSides) {
  // The circle has radius 1e9 around the box's centre, so the whole box is inside it and the
  // result must be the box itself, area 100 x 50 = 5000.
  std::vector<ClipPoint> circle;
  for (int i = 0; i < 10000; ++i) {
    const double a = 2 * 3.141592653589793 * i / 10000;
    circle.push_back({50 + 1e9 * std::cos(a), 25 + 1e9 * std::sin(a)});
  }
  const std::vector<ClipPoint> clipped = ClipPolygon(Box, circle);
  EXPECT_NEAR(Area(clipped), 5000, 1e-6);
  EXPECT_LE(clipped.size(), 8u);
}

}  // namespace
}  // namespace orbisk
