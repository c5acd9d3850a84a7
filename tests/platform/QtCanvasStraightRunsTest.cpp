// Polygons whose outlines run straight through many vertices (curves with a
// vertex per pixel column) are drawn exactly as with those vertices left out;
// vertices where the outline turns back or stands still are kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "CanvasTestSupport.h"
#include "raster/RasterFill.h"

namespace orbisk::test {
namespace {

QImage Draw(const std::vector<CanvasPoint>& points, std::int32_t penWidth) {
  CanvasPicture picture;
  picture.Canvas->SetPenColor(Red);
  picture.Canvas->SetPenWidth(penWidth);
  picture.Canvas->SetBrushColor(Blue);
  picture.Canvas->Polygon(points);
  return picture.Finish();
}

TEST(QtCanvasStraightRuns, DrawLikeTheOutlineWithoutThem) {
  struct Case {
    const char* Name;
    std::vector<CanvasPoint> Dense, Sparse;
  };
  const std::vector<Case> cases = {
      {"straight runs",
       {{5, 5}, {10, 5}, {15, 5}, {40, 5}, {40, 12}, {40, 40}, {30, 30}, {20, 20}, {5, 5}},
       {{5, 5}, {40, 5}, {40, 40}, {5, 5}}},
      // A spike back along the same line and a repeated vertex are turns, not
      // runs: leaving them out would change the outline.
      {"spike and repeat",
       {{5, 5}, {40, 5}, {50, 5}, {30, 5}, {30, 5}, {40, 40}, {5, 5}},
       {{5, 5}, {50, 5}, {30, 5}, {30, 5}, {40, 40}, {5, 5}}},
  };
  for (const Case& c : cases) {
    for (const std::int32_t width : {1, 3}) {
      EXPECT_EQ(Draw(c.Dense, width), Draw(c.Sparse, width)) << c.Name << ", pen " << width;
    }
  }
  // The spike's tip is drawn.
  const QImage spike = Draw(cases[1].Dense, 1);
  EXPECT_EQ(spike.pixel(45, 5) & 0xFFFFFF, 0xFF0000u);
}

// The merging vertex by vertex, as it was before runs of repeats were
// passed at once.
std::vector<CanvasPoint> MergedOneByOne(const std::vector<CanvasPoint>& points) {
  std::vector<CanvasPoint> out;
  constexpr std::int32_t Near = 1 << 29;
  bool far = false;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const CanvasPoint p = points[k];
    far = far || p.X <= -Near || p.X >= Near || p.Y <= -Near || p.Y >= Near;
    if (!out.empty() && p == out.back() && k + 2 < points.size()) continue;
    const std::size_t n = out.size();
    if (n >= 2 && !far) {
      const CanvasPoint a = out[n - 2], b = out[n - 1];
      const std::int64_t dx1 = b.X - a.X, dy1 = b.Y - a.Y;
      const std::int64_t dx2 = p.X - b.X, dy2 = p.Y - b.Y;
      if (dx1 * dy2 == dy1 * dx2 && dx1 * dx2 + dy1 * dy2 > 0) {
        out.back() = p;
        continue;
      }
    }
    out.push_back(p);
  }
  return out;
}

// Outlines with runs of repeated vertices (a connector's end arc), also at
// the start and the end where the outline closes, straight runs between
// them, a far-off vertex, and outlines of one to four vertices.
TEST(QtCanvasStraightRuns, RepeatsMergeAsVertexByVertex) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> coordinate(0, 12), repeats(0, 6), kind(0, 9);
  std::vector<CanvasPoint> merged;
  for (int k = 0; k < 4000; ++k) {
    std::vector<CanvasPoint> points;
    const int vertices = 1 + k % 40;
    for (int v = 0; v < vertices; ++v) {
      CanvasPoint p{coordinate(random), coordinate(random)};
      const int how = kind(random);
      if (how == 0 && !points.empty() && points.back().X < (1 << 29))  // in line
        p = {2 * points.back().X, 2 * points.back().Y};
      if (how == 1 && k % 7 == 0) p.X = 1 << 30;
      points.insert(points.end(), 1 + static_cast<std::size_t>(repeats(random)), p);
    }
    if (k % 3 == 0) points.insert(points.end(), 3, points.front());
    MergeStraightRuns(points, merged);
    ASSERT_EQ(merged, MergedOneByOne(points)) << "outline " << k;
  }
}

// A polygon handed with its straight runs merged elsewhere (a connector
// computed on another thread) draws what the polygon draws, on every way the
// canvas has: its own fill and outline, scaled, with a wide or translucent
// pen left to Qt, on a 24-bit picture, and partly off the picture.
TEST(QtCanvasStraightRuns, MergedElsewhereDrawsAsThePolygon) {
  std::vector<CanvasPoint> ribbon;
  for (std::int32_t x = 4; x <= 56; ++x) ribbon.push_back({x, 20 + (x - 30) * (x - 30) / 40});
  ribbon.insert(ribbon.end(), 5, ribbon.back());
  for (std::int32_t x = 56; x >= 4; --x) ribbon.push_back({x, 27 + (x - 30) * (x - 30) / 30});
  std::vector<CanvasPoint> far = ribbon;
  for (CanvasPoint& p : far) p.X += 30;
  struct Case {
    const char* Name;
    int Scale;
    QImage::Format Format;
    std::int32_t PenWidth;
    Colour Pen;
    const std::vector<CanvasPoint>& Points;
  };
  const Case cases[] = {
      {"own fill and outline", 1, QImage::Format_RGB32, 1, Red, ribbon},
      {"scaled", 3, QImage::Format_RGB32, 1, Red, ribbon},
      {"wide pen", 1, QImage::Format_RGB32, 4, Red, ribbon},
      {"translucent pen", 1, QImage::Format_RGB32, 1, MakeColour(255, 0, 0, 100), ribbon},
      {"24-bit picture", 1, QImage::Format_RGB888, 1, Red, ribbon},
      {"off the picture", 1, QImage::Format_RGB32, 1, Red, far},
  };
  for (const Case& c : cases) {
    std::vector<CanvasPoint> merged;
    MergeStraightRuns(c.Points, merged);
    ASSERT_LT(merged.size(), c.Points.size() / 2) << c.Name;
    Canvas::MergedPolygon handed{merged, merged[0], merged[0]};
    for (const CanvasPoint& p : merged) {
      handed.Low = {std::min(handed.Low.X, p.X), std::min(handed.Low.Y, p.Y)};
      handed.High = {std::max(handed.High.X, p.X), std::max(handed.High.Y, p.Y)};
    }
    const auto draw = [&](bool mergedElsewhere) {
      QImage image(60 * c.Scale, 60 * c.Scale, c.Format);
      image.fill(Qt::white);
      {
        QtCanvas canvas(image, c.Scale);
        EXPECT_TRUE(canvas.WantsMergedPolygons());
        canvas.SetPenColor(c.Pen);
        canvas.SetPenWidth(c.PenWidth);
        canvas.SetBrushColor(Blue);
        if (mergedElsewhere) canvas.PolygonMerged(c.Points, handed);
        else canvas.Polygon(c.Points);
      }
      return image;
    };
    EXPECT_TRUE(draw(true) == draw(false)) << c.Name;
  }
}

}  // namespace
}  // namespace orbisk::test
