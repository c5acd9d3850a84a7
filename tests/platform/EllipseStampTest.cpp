// Small ellipses are stamped from pixels the painter drew once; every one
// must still set exactly the pixels QPainter::drawEllipse sets in its place.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include <QImage>
#include <QPainter>

#include "CanvasTestSupport.h"
#include "platform/qt/QtColour.h"

namespace orbisk::test {
namespace {

constexpr Colour Green = 0x00A000;
constexpr Colour SeeThrough = MakeColour(0, 0, 255) | (0x80u << 24);

struct Tools {
  Colour Pen, Brush;
};

// The painter's own drawing of the box l, t, r, b as the canvas maps it.
void PainterEllipse(QPainter& painter, const Tools& tools, int l, int t, int r, int b) {
  if (tools.Pen == ColourNone) {
    painter.setPen(Qt::NoPen);
  } else {
    painter.setPen(QPen(ToQColor(tools.Pen), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  }
  if (tools.Brush == ColourNone) {
    painter.setBrush(Qt::NoBrush);
  } else {
    painter.setBrush(ToQColor(tools.Brush));
  }
  painter.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
}

// Many ellipses of half sizes 1 .. 20 (the larger ones are the painter's),
// some crossing the picture's edges, some beyond it, in one picture each
// way: more than one batch of the raster queue, so its thread draws too.
TEST(EllipseStamps, SetThePaintersPixelsWhereverTheyFall) {
  const Tools cases[] = {
      {Black, Red}, {Green, Green}, {Black, ColourNone}, {ColourNone, Blue},
      {Black, SeeThrough}, {SeeThrough, Red},
  };
  for (const Tools& tools : cases) {
    CanvasPicture canvas(157, 103);
    QImage expected(157, 103, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    canvas.Canvas->SetPenColor(tools.Pen);
    canvas.Canvas->SetBrushColor(tools.Brush);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-25, 180), y(-25, 125), half(1, 20), odd(0, 1);
    for (int k = 0; k < 6000; ++k) {
      const int cx = x(random), cy = y(random), hx = half(random), hy = half(random);
      // Odd sizes too: markers are centred, other boxes need not be.
      const int l = cx - hx, t = cy - hy, r = cx + hx + odd(random), b = cy + hy;
      canvas.Canvas->Ellipse(l, t, r, b);
      PainterEllipse(painter, tools, l, t, r, b);
    }
    painter.end();
    EXPECT_TRUE(canvas.Finish() == expected) << std::hex << tools.Pen << " " << tools.Brush;
  }
}

// Markers by the hundred thousand on few places, as dense scatter plots
// draw them: stamps of a run that a later one at the same place hides are
// left out, which must not change a pixel. Now and then the size changes
// (another stamp), pen and brush swap, or a translucent ellipse is blended
// over what is there (the painter's, in order); some markers cross the
// picture's edge (the painter's too).
TEST(EllipseStamps, MarkersOnTheSamePlacesGiveThePaintersPicture) {
  const Tools cases[] = {{Black, Red}, {Green, Green}, {ColourNone, Blue}, {Red, ColourNone}};
  for (const Tools& first : cases) {
    CanvasPicture canvas(61, 47);
    QImage expected(61, 47, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(2, 14), y(2, 14), pick(0, 999);
    Tools tools = first;
    for (int k = 0; k < 120000; ++k) {
      const int chance = pick(random);
      if (chance == 0) tools = {tools.Brush == ColourNone ? Black : tools.Brush, tools.Pen};
      const bool blend = chance == 1;
      const Tools used = blend ? Tools{ColourNone, SeeThrough} : tools;
      canvas.Canvas->SetPenColor(used.Pen);
      canvas.Canvas->SetBrushColor(used.Brush);
      const int half = chance == 3 ? 6 : 4;
      const int cx = chance == 2 ? -1 : x(random) * 4, cy = y(random) * 3;
      canvas.Canvas->Ellipse(cx - half, cy - half, cx + half, cy + half);
      PainterEllipse(painter, used, cx - half, cy - half, cx + half, cy + half);
    }
    painter.end();
    EXPECT_TRUE(canvas.Finish() == expected) << std::hex << first.Pen << " " << first.Brush;
  }
}

}  // namespace
}  // namespace orbisk::test
