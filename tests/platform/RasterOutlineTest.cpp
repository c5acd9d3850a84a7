// The canvas's own one-pixel outlines and lines set exactly the pixels Qt's
// painter sets, and every vertex pixel of an outline: the same canvas calls
// drawn into a picture the canvas writes itself (32-bit pixels) and into one
// only Qt's painter can draw (24-bit), given the vertex rule.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "script/ParseGraph.h"
#include "support/VertexRuleCanvas.h"

namespace orbisk::test {
namespace {

constexpr int Side = 120;

using Points = std::vector<CanvasPoint>;
using Drawing = std::function<void(Canvas&)>;

QImage Drawn(QImage::Format format, const Drawing& draw) {
  QImage image(Side, Side, format);
  image.fill(Qt::white);
  {
    QtCanvas canvas(image);
    if (format == QImage::Format_RGB32) {
      draw(canvas);
    } else {
      VertexRuleCanvas withRule(canvas);
      draw(withRule);
    }
  }
  return image.convertToFormat(QImage::Format_RGB32);
}

void ExpectSamePixels(const std::string& name, const Drawing& draw) {
  const QImage own = Drawn(QImage::Format_RGB32, draw);
  const QImage qt = Drawn(QImage::Format_RGB888, draw);
  int differing = 0;
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) differing += own.pixel(x, y) != qt.pixel(x, y);
  }
  EXPECT_EQ(differing, 0) << name;
}

Points RandomPoints(std::mt19937& random, int count, int low, int high) {
  std::uniform_int_distribution<int> coordinate(low, high);
  Points points;
  for (int k = 0; k < count; ++k) points.push_back({coordinate(random), coordinate(random)});
  return points;
}

struct Case {
  std::string Name;
  Points Polygon;
};

std::vector<Case> Cases() {
  std::mt19937 random(11);
  std::vector<Case> cases = {
      // A heat-map cell squeezed to a line, vertices repeated at both ends.
      {"squeezed cell", {{29, 23}, {13, 42}, {13, 42}, {13, 42}, {29, 23}, {29, 23}, {29, 23}}},
      {"squeezed cell, open", {{29, 24}, {13, 42}, {13, 42}, {29, 23}, {29, 24}, {29, 24}}},
      {"back and forth", {{10, 10}, {100, 10}, {10, 10}, {10, 100}, {10, 10}}},
      {"turning back at steep lines", {{50, 5}, {52, 110}, {51, 6}, {53, 100}}},
      {"picture border", {{0, 0}, {Side - 1, 0}, {Side - 1, Side}, {0, Side}}},
      {"one point", {{7, 7}, {7, 7}, {7, 7}}},
      {"two points", {{7, 7}, {60, 9}}},
  };
  // Straight ribbons thinner than a pixel, one of them reaching past the
  // picture's last row and column.
  cases.push_back({"thin ribbon, steep", {{20, 0}, {21, 0}, {60, 119}, {59, 119}}});
  cases.push_back({"thin ribbon, shallow", {{0, 20}, {0, 21}, {119, 60}, {119, 59}}});
  cases.push_back({"thin ribbon, off the picture", {{3, 2}, {4, 2}, {Side, Side}, {Side - 1, Side}}});
  for (int k = 0; k < 60; ++k) {
    const int range = k % 3 == 0 ? 12 : Side;
    const int count = k % 4 == 0 ? 100 + k * 5 : 3 + k % 9;
    cases.push_back({"random " + std::to_string(k), RandomPoints(random, count, 0, range)});
  }
  return cases;
}

TEST(RasterOutline, PolygonsAsQtsPainterDrawsThem) {
  for (const Case& c : Cases()) {
    for (const bool fill : {false, true}) {
      ExpectSamePixels(c.Name + (fill ? ", filled" : ", outline"), [&](Canvas& canvas) {
        canvas.SetPenColor(Red);
        if (fill) {
          canvas.SetBrushColor(Blue);
        } else {
          canvas.SetBrushClear();
        }
        canvas.Polygon(c.Polygon);
      });
    }
  }
}

TEST(RasterOutline, LinesAsQtsPainterDrawsThem) {
  for (const Case& c : Cases()) {
    ExpectSamePixels(c.Name + ", polyline", [&](Canvas& canvas) {
      canvas.SetPenColor(Red);
      canvas.Polyline(c.Polygon);
    });
    ExpectSamePixels(c.Name + ", line by line", [&](Canvas& canvas) {
      canvas.SetPenColor(Red);
      canvas.MoveTo(c.Polygon[0].X, c.Polygon[0].Y);
      for (const CanvasPoint& p : c.Polygon) canvas.LineTo(p.X, p.Y);
    });
  }
}

// The canvas hands its own shapes to a second thread in batches; Qt's
// painter draws in between. Many overlapping shapes of both kinds, in
// turns, must come out in the order drawn.
TEST(RasterOutline, OwnAndQtsShapesKeepTheirOrder) {
  ExpectSamePixels("own and Qt's shapes in turns", [](Canvas& canvas) {
    std::mt19937 random(5);
    for (int k = 0; k < 30000; ++k) {
      const Points shape = RandomPoints(random, 3 + k % 5, 0, Side);
      canvas.SetPenColor(static_cast<Colour>(random() & 0xFFFFFF));
      canvas.SetBrushColor(static_cast<Colour>(random() & 0xFFFFFF));
      canvas.SetPenWidth(k % 7 == 0 ? 3 : 1);  // a wide pen is Qt's to draw
      canvas.Polygon(shape);
      if (k % 11 == 0) canvas.FillRect(k % Side, 0, k % Side + 5, Side);
    }
  });
}

// Qt's stroker left these vertices white. On a full circle with the radius
// 0..100 drawn from 150 to 420 pixels about (500, 500).
TEST(RasterOutline, EveryVertexPixelIsSet) {
  const std::string layout =
      "qx-orbisk\ngraph.arc=360\ngraph.angleoffset=0\ngraph.inborder=30\ngraph.outborder=16\n"
      "graph.bandspacer=0\ngraph.segmentspacer=0\ngraph.bandnum=1\nband=band:1\n"
      "band.radius=0,100\nband.segmentnumber=1\nsegment=segment:1\nsegment.color=white\n"
      "segment.angledatarange=0,360\nsegment.radiusdatarange=0,100\npen.color=black\n"
      "brush.color=red\n";
  const struct {
    const char* Name;
    const char* Feature;
    int X, Y;
  } cases[] = {
      // Box 495..505 x 210..220: the corner where the outline closes.
      {"tri marker of half size 5 at (500, 215)", "feature=type:marker;symbol:tri;data:0,50,5\n",
       505, 220},
      {"corner of the block 10..20 x 20..40", "feature=type:segment;data:10,20,20,40\n", 570,
       308},
  };
  for (const auto& c : cases) {
    Session session;
    ASSERT_TRUE(ParseGraph(session, layout + c.Feature));
    CanvasPicture picture(1000, 1000);
    OrbiskToBM(session, *picture.Canvas);
    EXPECT_EQ(picture.At(c.X, c.Y), Black) << c.Name;
  }
}

}  // namespace
}  // namespace orbisk::test
