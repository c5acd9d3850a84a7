// The canvas's own polygon filling sets exactly the pixels Qt's painter sets
// for the same polygon: edges whose 16.16 stepping rounds near a pixel
// centre, self-crossing outlines, slivers, curves with a vertex per column,
// and polygons on the picture's border, with and without an outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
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
// as the scale otherwise; and the canvas's vertex rule.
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
  painter.end();
  // The canvas's one-pixel outlines set every vertex pixel; Qt's leave some.
  if (pen && scale == 1) {
    for (const CanvasPoint& p : points) {
      if (image.rect().contains(p.X, p.Y)) image.setPixel(p.X, p.Y, qRgb(255, 0, 0));
    }
  }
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
      // Repeated vertices, also where the outline closes.
      {"squeezed cell", {{29, 23}, {13, 42}, {13, 42}, {13, 42}, {29, 23}, {29, 23}, {29, 23}}},
      {"repeats on a staircase", {{10, 10}, {10, 10}, {13, 13}, {14, 13}, {14, 13}, {17, 16},
                                  {17, 16}, {60, 90}, {10, 10}, {10, 10}}},
  };
  // Every vertex of a ribbon twice.
  Points doubled;
  for (const CanvasPoint& p : Ribbon(5, 190, 120, 9)) doubled.insert(doubled.end(), {p, p});
  cases.push_back({"ribbon, every vertex twice", doubled});
  // Straight ribbons thinner than a pixel, as most connectors of a large
  // picture: their rows hold one pixel or none.
  for (int k = 0; k < 24; ++k) {
    const CanvasPoint a = RandomPolygon(random, 1, 0, Side - 2)[0];
    const CanvasPoint b = RandomPolygon(random, 1, 0, Side - 2)[0];
    const int dx = k % 2, dy = 1 - dx;
    Points thin = {a, {a.X + dx, a.Y + dy}, {b.X + dx, b.Y + dy}, b};
    if (k % 3 == 0) std::swap(thin[2], thin[3]);  // twisted
    cases.push_back({"thin ribbon " + std::to_string(k), thin});
  }
  cases.push_back({"thin ribbon to the border", {{0, 0}, {1, 0}, {Side - 1, Side}, {Side - 2, Side}}});
  // Outlined polygons with few vertices are left to Qt; these have up to 66.
  for (int k = 0; k < 40; ++k) {
    cases.push_back(
        {"random " + std::to_string(k), RandomPolygon(random, 3 + k % 10 * 7, 0, Side - 1)});
  }
  return cases;
}

// Whether `colour` occurs in the 3 x 3 pixels around (x, y).
bool Around(const QImage& image, int x, int y, QRgb colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint p(x + dx, y + dy);
      if (image.rect().contains(p) && image.pixel(p) == colour) return true;
    }
  }
  return false;
}

// Pixels that differ between the two pictures other than by a boundary
// moved by one pixel, further than `reach` from every (scaled) vertex.
int DifferingAwayFromVertices(const QImage& a, const QImage& b, const Points& polygon, int scale,
                              double reach) {
  int away = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (Around(a, x, y, b.pixel(x, y)) || Around(b, x, y, a.pixel(x, y))) continue;
      const bool near = std::any_of(polygon.begin(), polygon.end(), [&](const CanvasPoint& p) {
        return std::hypot(x + 0.5 - p.X * scale, y + 0.5 - p.Y * scale) <= reach;
      });
      away += !near;
    }
  }
  return away;
}

int CountOf(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  }
  return count;
}

TEST(RasterFill, SetsThePixelsOfQtsPainter) {
  for (const Case& c : Cases()) {
    for (const bool pen : {false, true}) {
      for (const int scale : {1, 3}) {
        const QImage own = CanvasPainted(c.Polygon, pen, scale);
        const QImage qt = QtPainted(c.Polygon, pen, scale);
        const std::string name = c.Name + (pen ? ", outlined" : ", fill only") + ", scale " +
                                 std::to_string(scale);
        if (pen && scale > 1) {
          // The canvas strokes wide outlines itself: its edges may lie a
          // pixel off Qt's where they pass a pixel centre closely, its joints
          // may differ within the miter limit (twice the pen's width).
          EXPECT_EQ(DifferingAwayFromVertices(own, qt, c.Polygon, scale, 2.0 * scale + 1.5), 0)
              << name;
          // As wide as Qt's: the outline's pixels agree in number.
          const int outline = CountOf(qt, qRgb(255, 0, 0));
          EXPECT_NEAR(CountOf(own, qRgb(255, 0, 0)), outline, 10 + outline / 50) << name;
        } else {
          EXPECT_TRUE(own == qt) << name;
        }
      }
    }
  }
}

// A picture of many colours, drawn on by a canvas in memory of 32 bits
// (which the canvas fills itself) or of 24 bits (which it leaves to Qt).
QImage OverColours(QImage::Format format, int scale, const std::function<void(Canvas&)>& draw) {
  QImage image(Side * scale, Side * scale, format);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, (x * y) & 255));
  }
  {
    QtCanvas canvas(image, scale);
    draw(canvas);
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

// Translucent brushes blend over what is there with Qt's rounding, and
// translucent pens are Qt's: both ways give the same picture.
TEST(RasterFill, BlendsTranslucentColoursAsQtsPainter) {
  const Points ribbon = Ribbon(3, 197, 150, -20);
  struct Shape {
    const char* Name;
    int Scale;
    bool Pen;
    int AlphaStep;  // every alpha once, the others a sample
    std::function<void(Canvas&)> Draw;
  };
  const Shape shapes[] = {
      {"crossed ribbon", 1, false, 1, [&](Canvas& c) { c.Polygon(ribbon); }},
      {"ribbon, scaled", 3, false, 17, [&](Canvas& c) { c.Polygon(ribbon); }},
      {"outlined ribbon", 1, true, 17, [&](Canvas& c) { c.Polygon(ribbon); }},
      {"box, scaled", 2, false, 17, [](Canvas& c) { c.Rectangle(10, 20, 150, 90); }},
      {"ellipse, scaled", 2, true, 17, [](Canvas& c) { c.Ellipse(10, 20, 150, 190); }},
      {"lines", 1, true, 17, [&](Canvas& c) { c.Polyline(ribbon); }},
  };
  for (const Shape& shape : shapes) {
    for (int alpha = 0; alpha < 256; alpha += shape.AlphaStep) {
      const auto draw = [&](Canvas& c) {
        c.SetPenColor(shape.Pen ? MakeColour(200, 30, 90, alpha / 2) : ColourNone);
        c.SetBrushColor(MakeColour(20, 140, 250, alpha));
        shape.Draw(c);
      };
      const QImage own = OverColours(QImage::Format_RGB32, shape.Scale, draw);
      const QImage qt = OverColours(QImage::Format_RGB888, shape.Scale, draw);
      ASSERT_TRUE(own == qt) << shape.Name << ", alpha " << alpha;
    }
  }
}

// Shapes by the hundred thousand go to the drawing thread in many batches
// that wait in line: overlapping in colours that alternate, they still come
// out in the order drawn.
TEST(RasterFill, ManyBatchesKeepTheirOrder) {
  const auto draw = [](Canvas& c) {
    c.SetPenColor(ColourNone);
    for (int k = 0; k < 120000; ++k) {
      c.SetBrushColor(MakeColour(k % 7 * 40, k % 5 * 60, k % 3 * 120));
      const int x = k * 37 % (Side - 12), y = k * 53 % (Side - 12);
      const Points triangle = {{x, y}, {x + 11, y + k % 4}, {x + k % 9, y + 11}};
      c.Polygon(triangle);
    }
  };
  EXPECT_TRUE(OverColours(QImage::Format_RGB32, 1, draw) == OverColours(QImage::Format_RGB888, 1, draw));
}

}  // namespace
}  // namespace orbisk::test
