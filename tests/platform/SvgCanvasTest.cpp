// The SVG canvas's own document: well-formed XML whatever the texts hold,
// groups only where the style changes, far coordinates cut before they are
// written, and a failed write reported.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "platform/qt/SvgCanvas.h"

namespace orbisk {
namespace {

// Texts holds each text element's content in document order; Groups counts g start elements; Error
// stays empty unless the reader stopped on malformed XML.
struct Parsed {
  QStringList Texts;
  int Groups = 0;
  QString Error;
};

Parsed Parse(const QByteArray& svg) {
  Parsed parsed;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    // Only start elements are looked at; readElementText moves the reader past the text element's
    // end.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("g")) ++parsed.Groups;
    if (xml.name() == QLatin1String("text")) parsed.Texts << xml.readElementText();
  }
  if (xml.hasError()) parsed.Error = xml.errorString();
  return parsed;
}

TEST(SvgCanvas, TextsOfAnyBytesStayWellFormed) {
  struct Case {
    std::string Text;
    QString Read;  // as an XML reader gives it back
  };
  // Each case pairs the bytes given with what the reader returns: tab, bell and NUL come back as
  // spaces, so "tab\tbell\x07 nul" reads "tab bell  nul", and each byte that is not valid UTF-8
  // comes back as U+FFFD.
  const Case cases[] = {
      {"a < b & c > \"d\" 'e'", QStringLiteral("a < b & c > \"d\" 'e'")},
      {"tab\tbell\x07 nul", QStringLiteral("tab bell  nul")},
      {std::string("zero\0byte", 9), QStringLiteral("zero byte")},
      {"bad \xFF\xFE utf8", QStringLiteral("bad \uFFFD\uFFFD utf8")},
      {"non\xEF\xBF\xBF" "char", QStringLiteral("non\uFFFDchar")},
      {"</text><text>", QStringLiteral("</text><text>")},
      {"  two  spaces  ", QStringLiteral("  two  spaces  ")},
  };
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  SvgCanvas canvas(out, 100, 50);
  // A face name holding both quote kinds and a backslash goes into the same document, so the parse
  // below covers it too.
  canvas.SetFont({"Sans \"Quoted' \\Face", 10});
  for (const Case& c : cases) canvas.RotatedText(5, 5, c.Text, 30, 12, 0, {});
  ASSERT_TRUE(canvas.Finish());
  const Parsed parsed = Parse(out.data());
  ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
  // A text such as "</text><text>" must stay one element, so the count must match the cases
  // exactly.
  ASSERT_EQ(parsed.Texts.size(), std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(parsed.Texts[k], cases[k].Read) << k;
  }
}

TEST(SvgCanvas, GroupsOnlyWhereTheStyleChanges) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  SvgCanvas canvas(out, 100, 100);
  const CanvasPoint triangle[] = {{10, 10}, {50, 10}, {30, 40}};
  // The colour integer keeps red in its low byte: 0x0000FF is written as #ff0000 below.
  canvas.SetPenColor(0x0000FF);
  canvas.SetBrushColor(0x00FF00);
  for (int k = 0; k < 3; ++k) canvas.Polygon(triangle);
  // Setting an unchanged pen opens no group, so the three polygons and the ellipse share one group
  // and only the brush change adds a second.
  canvas.SetPenColor(0x0000FF);  // the same again
  canvas.Ellipse(10, 10, 20, 20);
  canvas.SetBrushColor(0xFF0000);
  canvas.Polygon(triangle);
  ASSERT_TRUE(canvas.Finish());
  const QByteArray svg = out.data();
  EXPECT_EQ(Parse(svg).Groups, 2) << svg.toStdString();
  EXPECT_TRUE(svg.contains("fill=\"#00ff00\" fill-rule=\"evenodd\" stroke=\"#ff0000\""));
  EXPECT_TRUE(svg.contains("<path d=\"M10 10 50 10 30 40Z\"/>"));
  // The expected values treat the box 10..20 as pixels 10 to 19: centre (10 + 19) / 2 = 14.5,
  // radius 9 / 2 = 4.5.
  EXPECT_TRUE(svg.contains("<circle cx=\"14.5\" cy=\"14.5\" r=\"4.5\"/>"));
}

// Renderers with fixed-point arithmetic go wrong on huge coordinates; they
// never reach the file.
TEST(SvgCanvas, FarCoordinatesAreCutToTheGuardBox) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  SvgCanvas canvas(out, 100, 100);
  canvas.SetPenColor(0);
  canvas.SetBrushColor(0x808080);
  const CanvasPoint far[] = {{-2000000000, 50}, {2000000000, 40}, {0, 2000000000}};
  canvas.Polygon(far);
  canvas.MoveTo(-2000000000, -2000000000);
  canvas.LineTo(2000000000, 2000000000);
  canvas.Rectangle(-2000000000, 10, 2000000000, 20);
  canvas.Ellipse(1900000000, 1900000000, 2000000000, 2000000000);  // misses the picture
  ASSERT_TRUE(canvas.Finish());
  QString svg = QString::fromUtf8(out.data());
  svg = svg.mid(svg.indexOf(QStringLiteral("</title>")));  // after the name space and size
  // Colour digits are removed so the scan below reads only coordinates and sizes.
  svg.remove(QRegularExpression(QStringLiteral("#[0-9a-f]{6}")));
  const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
  auto match = number.globalMatch(svg);
  while (match.hasNext()) {
    const double value = match.next().captured().toDouble();
    // Every number left must lie within 1124 of the 100-pixel picture, so no more than 1224 either
    // way.
    EXPECT_LE(std::abs(value), 100 + 1124) << svg.toStdString();
  }
  // The polygon, the line and the rectangle are still written as one path each.
  EXPECT_EQ(svg.count(QStringLiteral("<path")), 3);
  EXPECT_FALSE(svg.contains(QStringLiteral("<ellipse")) || svg.contains(QStringLiteral("<circle")));
}

TEST(SvgCanvas, AFailedWriteIsReported) {
  QBuffer out;  // never opened: every write fails
  SvgCanvas canvas(out, 10, 10);
  canvas.SetBrushColor(0);
  // The drawing call itself reports nothing; the failed writes show only in Finish's result.
  canvas.FillRect(0, 0, 10, 10);
  EXPECT_FALSE(canvas.Finish());
}

// Translucent pens, brushes and texts carry their alpha; opaque ones write
// no opacity at all.
TEST(SvgCanvas, TranslucentColoursCarryTheirOpacity) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  SvgCanvas canvas(out, 100, 100);
  const CanvasPoint triangle[] = {{10, 10}, {50, 10}, {30, 40}};
  canvas.SetPenColor(MakeColour(255, 0, 0, 64));
  canvas.SetBrushColor(MakeColour(0, 255, 0, 128));
  canvas.Polygon(triangle);
  canvas.SetPenColor(0x0000FF);
  canvas.SetBrushColor(0x00FF00);
  canvas.Polygon(triangle);
  canvas.SetFont({"Sans", 10});
  canvas.RotatedText(5, 5, "seen", 0, 12, MakeColour(0, 0, 255, 0), {});
  ASSERT_TRUE(canvas.Finish());
  const QByteArray svg = out.data();
  ASSERT_TRUE(Parse(svg).Error.isEmpty()) << svg.toStdString();
  // Alphas are written to three decimals: 128 / 255 gives 0.502 and 64 / 255 gives 0.251.
  EXPECT_TRUE(svg.contains("fill=\"#00ff00\" fill-opacity=\"0.502\" fill-rule=\"evenodd\" "
                           "stroke=\"#ff0000\" stroke-opacity=\"0.251\" stroke-width"))
      << svg.toStdString();
  // A text of alpha 0 is still written, with fill-opacity "0".
  EXPECT_TRUE(svg.contains("fill=\"#0000ff\" fill-opacity=\"0\" stroke=\"none\""));
  // Three opacities: fill and stroke of the first polygon and the text's fill; the opaque polygon
  // adds none.
  EXPECT_EQ(svg.count("opacity"), 3);
}

}  // namespace
}  // namespace orbisk
