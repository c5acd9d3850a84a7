// Texts placed from learnt shaping must come out as Qt's shaping places them,
// to the bit: glyphs, positions, widths and the outlines that get filled.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

#include "platform/qt/AsciiShaping.h"
#include "platform/qt/GlyphPathCache.h"

namespace orbisk {
namespace {

const QString Alphabet =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.:()/+");

struct Shaping {
  QList<quint32> Glyphs;
  QList<QPointF> Positions;
  bool OneRun = false;
};

Shaping Shape(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  line.setPosition(QPointF(0, 0));
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1) return {};
  return {runs[0].glyphIndexes(), runs[0].positions(), true};
}

// Each character alone, and for each character a text of it before every
// other: every neighbouring pair is seen.
std::vector<QString> Training() {
  std::vector<QString> texts;
  for (const QChar a : Alphabet) {
    QString pairs;
    for (const QChar b : Alphabet) pairs += QString(a) + b;
    texts.push_back(QString(a));
    texts.push_back(pairs);
  }
  return texts;
}

// Bar names as a researcher gives them: numbered ones and random ones.
std::vector<QString> Names() {
  std::vector<QString> names;
  for (int i = 0; i < 300; ++i) names.push_back(QStringLiteral("g%1").arg(i * 37));
  std::mt19937 random(7);
  std::uniform_int_distribution<int> length(1, 14);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(Alphabet.size()) - 1);
  for (int i = 0; i < 700; ++i) {
    QString name;
    for (int n = length(random); n > 0; --n) name += Alphabet[pick(random)];
    names.push_back(name);
  }
  return names;
}

// Faces and pixel sizes that bar names and labels are drawn in.
std::vector<QFont> Fonts() {
  std::vector<QFont> fonts;
  for (const char* face : {"", "arial", "times new roman", "courier new"}) {
    for (const int pixels : {6, 9, 13, 17, 26}) {
      for (const bool bold : {false, true}) {
        QFont font = QGuiApplication::font();
        if (*face != '\0') font.setFamily(QString::fromLatin1(face));
        font.setStyleStrategy(QFont::PreferOutline);
        font.setBold(bold);
        font.setPixelSize(pixels);
        fonts.push_back(font);
      }
    }
  }
  return fonts;
}

AsciiShaping Learnt(const QFont& font) {
  AsciiShaping ascii;
  for (const QString& text : Training()) {
    const Shaping shaped = Shape(text, font);
    if (!shaped.OneRun) continue;
    ascii.Learn(text, shaped.Glyphs, shaped.Positions);
    ascii.LearnWidth(text, QFontMetricsF(font).horizontalAdvance(text),
                     QFontMetrics(font).horizontalAdvance(text));
  }
  return ascii;
}

TEST(AsciiShaping, PlacesAndMeasuresAsQtShapes) {
  const std::vector<QString> names = Names();
  int placedFonts = 0;
  for (const QFont& font : Fonts()) {
    SCOPED_TRACE(font.key().toStdString());
    const AsciiShaping ascii = Learnt(font);
    std::vector<std::uint32_t> glyphs;
    std::vector<QPointF> positions;
    int placed = 0;
    for (const QString& name : names) {
      if (!ascii.Place(name, glyphs, positions)) continue;
      ++placed;
      const Shaping shaped = Shape(name, font);
      ASSERT_TRUE(shaped.OneRun) << name.toStdString();
      ASSERT_EQ(glyphs.size(), static_cast<std::size_t>(shaped.Glyphs.size())) << name.toStdString();
      for (std::size_t k = 0; k < glyphs.size(); ++k) {
        EXPECT_EQ(glyphs[k], shaped.Glyphs[k]) << name.toStdString();
        EXPECT_EQ(positions[k].x(), shaped.Positions[k].x()) << name.toStdString() << " " << k;
        EXPECT_EQ(positions[k].y(), shaped.Positions[k].y()) << name.toStdString() << " " << k;
      }
      const double width = ascii.Width(name);
      EXPECT_EQ(width, QFontMetricsF(font).horizontalAdvance(name)) << name.toStdString();
      EXPECT_EQ(std::floor(width + 0.5), QFontMetrics(font).horizontalAdvance(name));
    }
    // A font is placed from what was learnt either for every name or (when
    // its shaping joins or moves glyphs by context) for none.
    EXPECT_TRUE(placed == 0 || placed == static_cast<int>(names.size())) << placed;
    if (placed > 0) ++placedFonts;
  }
  EXPECT_GT(placedFonts, 0);  // the faces here are placed without shaping
}

// Ligatures make a font's shaping of ASCII text other than one glyph per
// character; such a font is never placed from what was learnt.
TEST(AsciiShaping, AFontThatJoinsCharactersIsNotPlaced) {
  AsciiShaping ascii;
  ascii.Learn("ab", {1, 2}, {QPointF(0, 9), QPointF(5, 9)});
  ascii.LearnWidth("b", 6, 6);
  std::vector<std::uint32_t> glyphs;
  std::vector<QPointF> positions;
  ASSERT_TRUE(ascii.Place("abab", glyphs, positions) == false);  // "ba" was never seen
  ascii.Learn("ba", {2, 1}, {QPointF(0, 9), QPointF(6, 9)});
  ASSERT_TRUE(ascii.Place("abab", glyphs, positions));
  EXPECT_EQ(positions.back().x(), 16.0);
  EXPECT_EQ(ascii.Width("ab"), 11.0);
  struct Case {
    const char* Text;
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
  };
  const Case spoilers[] = {
      {"fi", {7}, {QPointF(0, 9)}},                      // a ligature
      {"ab", {1, 2}, {QPointF(0, 9), QPointF(4, 9)}},    // a pair moved by context
      {"ac", {3, 4}, {QPointF(0, 9), QPointF(5, 9)}},    // another glyph for "a"
      {"cd", {5, 6}, {QPointF(0, 8), QPointF(5, 8)}},    // another baseline
  };
  for (const Case& c : spoilers) {
    AsciiShaping spoilt = ascii;
    spoilt.Learn(c.Text, c.Glyphs, c.Positions);
    EXPECT_FALSE(spoilt.Place("abab", glyphs, positions)) << c.Text;
    EXPECT_LT(spoilt.Width("ab"), 0) << c.Text;
  }
}

bool SamePath(const QPainterPath& a, const QPainterPath& b) {
  if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule()) return false;
  for (int i = 0; i < a.elementCount(); ++i) {
    const QPainterPath::Element p = a.elementAt(i), q = b.elementAt(i);
    if (p.type != q.type || p.x != q.x || p.y != q.y) return false;
  }
  return true;
}

// The outlines filled for a text placed from learnt shaping are those a
// cache that shapes it gives, at every device scale and turn.
TEST(GlyphPathCache, OutlinesOfPlacedTextsAreThoseOfShapedOnes) {
  const std::vector<QString> names = Names();
  const QTransform devices[] = {QTransform(), QTransform().rotate(-33.3),
                                QTransform().scale(3, 3).rotate(71)};
  for (const QFont& font : Fonts()) {
    if (font.pixelSize() > 13) continue;  // the sizes of bar names
    SCOPED_TRACE(font.key().toStdString());
    GlyphPathCache learnt;
    for (const QString& text : Training()) learnt.TextPath(font, text, QTransform());
    for (const QTransform& device : devices) {
      for (std::size_t i = 0; i < names.size(); i += 5) {
        GlyphPathCache shaping;
        EXPECT_TRUE(SamePath(learnt.TextPath(font, names[i], device),
                             shaping.TextPath(font, names[i], device)))
            << names[i].toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace orbisk
