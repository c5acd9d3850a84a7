// Outlines of vector pictures lose vertices only where the line that
// replaces them passes within the tolerance of each one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "raster/OutlineThin.h"

namespace orbisk {
namespace {

double DistanceToSegment(ClipPoint p, ClipPoint a, ClipPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - a.X - t * dx, p.Y - a.Y - t * dy);
}

// How far the farthest input vertex lies from the thinned outline's pieces
// between the kept vertices around it.
double WorstDeviation(const std::vector<CanvasPoint>& points, const std::vector<ClipPoint>& kept) {
  double worst = 0;
  std::size_t piece = 0;
  for (const CanvasPoint& c : points) {
    const ClipPoint p{static_cast<double>(c.X), static_cast<double>(c.Y)};
    while (piece + 1 < kept.size() && !(kept[piece + 1] == p) &&
           DistanceToSegment(p, kept[piece], kept[piece + 1]) > VectorTolerance) {
      ++piece;
    }
    const double d = piece + 1 < kept.size() ? DistanceToSegment(p, kept[piece], kept[piece + 1])
                                             : std::hypot(p.X - kept[piece].X, p.Y - kept[piece].Y);
    worst = std::max(worst, d);
  }
  return worst;
}

std::vector<CanvasPoint> Parabola(int from, int to) {
  std::vector<CanvasPoint> points;
  for (int x = from; x <= to; ++x) {
    points.push_back({x, static_cast<int>(std::lround(0.004 * (x - 250.0) * (x - 250.0)))});
  }
  return points;
}

TEST(OutlineThin, KeepsEveryVertexWithinTheTolerance) {
  struct Case {
    const char* Name;
    std::vector<CanvasPoint> Points;
    std::size_t MostKept;
  };
  const std::vector<Case> cases = {
      {"straight run", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {10, 10}}, 2},
      {"staircase of one-pixel steps", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}, 5},
      {"spike back along the line", {{0, 0}, {10, 0}, {20, 0}, {5, 0}, {5, 10}}, 5},
      {"repeated vertex", {{0, 0}, {0, 0}, {4, 0}}, 3},
      {"parabola, a vertex per column", Parabola(0, 500), 250},
  };
  for (const Case& c : cases) {
    const std::vector<ClipPoint> kept = ThinOutline(c.Points, VectorTolerance);
    ASSERT_GE(kept.size(), 1u) << c.Name;
    EXPECT_EQ(kept.front().X, c.Points.front().X) << c.Name;
    EXPECT_EQ(kept.back().X, c.Points.back().X) << c.Name;
    EXPECT_EQ(kept.back().Y, c.Points.back().Y) << c.Name;
    EXPECT_LE(kept.size(), c.MostKept) << c.Name;
    EXPECT_LE(WorstDeviation(c.Points, kept), VectorTolerance + 1e-9) << c.Name;
  }
  // The spike's tip stays.
  const std::vector<ClipPoint> spike = ThinOutline(cases[2].Points, VectorTolerance);
  EXPECT_NE(std::find(spike.begin(), spike.end(), ClipPoint{20, 0}), spike.end());
}

// A vertex repeated (as a connector's arc of a pixel or two repeats most of
// its 100 points) gives the outline the vertex alone gives.
TEST(OutlineThin, RepeatedVerticesChangeNothing) {
  const std::vector<std::vector<CanvasPoint>> outlines = {
      Parabola(0, 500),
      {{0, 0}, {10, 0}, {20, 0}, {5, 0}, {5, 10}},
      {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {300, 2}, {300, 3}, {0, 0}},
      {{7, 7}, {7, 7}},
  };
  for (const std::vector<CanvasPoint>& once : outlines) {
    for (const int times : {2, 3, 100}) {
      std::vector<CanvasPoint> repeated;
      for (const CanvasPoint& p : once) repeated.insert(repeated.end(), static_cast<std::size_t>(times), p);
      EXPECT_EQ(ThinOutline(repeated, VectorTolerance), ThinOutline(once, VectorTolerance))
          << once.size() << " vertices, each " << times << " times";
    }
  }
}

}  // namespace
}  // namespace orbisk
