// The canvas's own polygon filling sets exactly the pixels Qt's painter sets
// for the same polygon: edges whose 16.16 stepping rounds near a pixel
// centre, self-crossing outlines, slivers, curves with a vertex per column,
// and polygons on the picture's border, with and without an outline.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <QPainter>
#include <QPolygon>

#include "CanvasTestSupport.h"

namespace orbisk::test {
namespace {

constexpr int Side = 200;

using Points = std::vector<CanvasPoint>;

// As the canvas sets up the painter: a hairline pen unscaled, a pen as wide
// as the scale otherwise.
QImage QtPainted(const Points& points, bool pen, int scale) {
  QImage image(Side * scale, Side * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  if (pen) {
    painter.setPen(
        QPen(QColor(255, 0, 0), scale == 1 ? 0 : 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  } else {
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(QColor(0, 0, 255));
  QPolygon polygon;
  for (const CanvasPoint& p : points) polygon.append(QPoint(p.X, p.Y));
  painter.drawPolygon(polygon, Qt::OddEvenFill);
  return image;
}

QImage CanvasPainted(const Points& points, bool pen, int scale) {
  QImage image(Side * scale, Side * scale, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image, scale);
    canvas.SetPenColor(pen ? Red : ColourNone);
    canvas.SetBrushColor(Blue);
    canvas.Polygon(points);
  }
  return image;
}

Points RandomPolygon(std::mt19937& random, int count, int low, int high) {
  std::uniform_int_distribution<int> coordinate(low, high);
  Points points;
  for (int k = 0; k < count; ++k) points.push_back({coordinate(random), coordinate(random)});
  return points;
}

// A ribbon between two parabolas, one vertex per column, like a connector.
Points Ribbon(int from, int to, double depth, double width) {
  Points points;
  const double half = (to - from) / 2.0, middle = (from + to) / 2.0;
  for (int x = from; x <= to; ++x) {
    const double u = (x - middle) / half;
    points.push_back({x, static_cast<int>(std::lround(20 + depth * (1 - u * u)))});
  }
  for (int x = to; x >= from; --x) {
    const double u = (x - middle) / half;
    points.push_back({x, static_cast<int>(std::lround(20 + width + depth * (1 - u * u)))});
  }
  return points;
}

struct Case {
  std::string Name;
  Points Polygon;
};

std::vector<Case> Cases() {
  std::mt19937 random(7);
  std::vector<Case> cases = {
      {"steep long edges", {{0, 0}, {3, 199}, {7, 0}, {150, 199}, {199, 1}}},
      {"shallow long edges", {{0, 0}, {199, 3}, {0, 7}, {199, 150}, {1, 199}}},
      {"border", {{0, 0}, {199, 0}, {199, 200}, {0, 200}}},
      {"sliver", {{10, 10}, {190, 11}, {10, 12}}},
      {"horizontal and vertical runs", {{10, 10}, {50, 10}, {50, 60}, {20, 60}, {20, 30}}},
      {"partly outside", {{-40, 20}, {120, -30}, {260, 180}, {30, 240}}},
      {"ribbon", Ribbon(3, 197, 150, 6)},
      {"crossed ribbon", Ribbon(3, 197, 150, -20)},
  };
  // Outlined polygons with few vertices are left to Qt; these have up to 66.
  for (int k = 0; k < 40; ++k) {
    cases.push_back(
        {"random " + std::to_string(k), RandomPolygon(random, 3 + k % 10 * 7, 0, Side - 1)});
  }
  return cases;
}

TEST(RasterFill, SetsThePixelsOfQtsPainter) {
  for (const Case& c : Cases()) {
    for (const bool pen : {false, true}) {
      for (const int scale : {1, 3}) {
        EXPECT_TRUE(CanvasPainted(c.Polygon, pen, scale) == QtPainted(c.Polygon, pen, scale))
            << c.Name << (pen ? ", outlined" : ", fill only") << ", scale " << scale;
      }
    }
  }
}

}  // namespace
}  // namespace orbisk::test
