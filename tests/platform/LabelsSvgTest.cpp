// Labels in SVG: one <text> per label, and the boxes their fonts give them
// (measured again from the family, size and weight written) do not overlap.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>
#include <random>

#include "../render/LabelGeometry.h"
#include "model/Session.h"
#include "pass/OrbiskToBM.h"
#include "platform/qt/SvgCanvas.h"
#include "script/ParseGraph.h"

namespace orbisk {
namespace {

using testing::FirstOverlap;
using testing::Point2;
using testing::Quad;

// 24 segments, each with a labels block of crowded gene names.
std::string LabelScript(int perSegment, bool tangential) {
  // A fixed seed gives the same label positions and names on every run.
  std::mt19937 random(3);
  std::string s =
      "qx-orbisk\ngraph.width=1000\ngraph.height=1000\ngraph.arc=360\ngraph.outborder=30\n"
      "graph.bandnum=1\nband=band:1\nband.radius=50,80\nband.segmentnumber=24\n";
  for (int seg = 1; seg <= 24; ++seg) {
    s += "segment=segment:" + std::to_string(seg) + "\nsegment.angledatarange=0,100\n";
    // Every third segment's labels are bold, so both weights are measured.
    s += "feature=type:labels\nfont=face:arial;size:8;bold:" +
         std::string(seg % 3 == 0 ? "true" : "false") + "\n";
    if (tangential) s += "orientation=tangential\n";
    for (int k = 0; k < perSegment; ++k) {
      // Positions are 0 to 99, inside each segment's angle data range of 0 to 100.
      s += "label=" + std::to_string(random() % 100) + ",Gene" + std::to_string(random() % 9999) +
           "\n";
    }
    s += "//\n";
  }
  return s;
}

struct SvgText {
  QString Text;
  Quad Box;
};

// The box a <text> element covers, from its transform and font.
Quad BoxOf(const QXmlStreamAttributes& a, const QString& text) {
  // The family is the first name in the font-family list, with its quotes removed.
  QFont font(a.value("font-family").toString().section(',', 0, 0).remove('\''));
  // font-size is read as CSS pixels at 96 per inch; times 72 / 96 gives points, so 16 px becomes
  // 12 pt.
  font.setPointSizeF(a.value("font-size").toDouble() * 72 / 96);
  font.setBold(a.value("font-weight") == QLatin1String("bold"));
  const QFontMetricsF metrics(font);
  // The box is the advance wide and ascent plus descent high, with its corner at the transform's
  // point.
  const double w = metrics.horizontalAdvance(text), h = metrics.ascent() + metrics.descent();
  static const QRegularExpression number(QStringLiteral("-?[0-9.]+"));
  std::vector<double> t;
  // The transform's numbers are taken in order: the first two as the translation, and a third, if
  // present, as the turn in degrees.
  for (auto it = number.globalMatch(a.value("transform").toString()); it.hasNext();) {
    t.push_back(it.next().captured().toDouble());
  }
  const double turn = (t.size() > 2 ? t[2] : 0) * 3.141592653589793 / 180;
  const double c = std::cos(turn), s = std::sin(turn);
  Quad q;
  const Point2 local[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
  for (int k = 0; k < 4; ++k) {
    // Each corner is turned by the angle and then moved by the translation.
    q[k] = {t[0] + local[k].X * c - local[k].Y * s, t[1] + local[k].X * s + local[k].Y * c};
  }
  return q;
}

std::vector<SvgText> Texts(const QByteArray& svg) {
  std::vector<SvgText> texts;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    // Only start tags named text are taken; readElementText then reads their content up to the end
    // tag.
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) {
      continue;
    }
    const QXmlStreamAttributes a = xml.attributes();
    const QString text = xml.readElementText();
    texts.push_back({text, BoxOf(a, text)});
  }
  return texts;
}

TEST(LabelsSvg, OneTextPerLabelAndFontBoxesApart) {
  for (const bool tangential : {false, true}) {
    Session session;
    // Tangential labels get 8 per segment, the others 25.
    ASSERT_TRUE(ParseGraph(session, LabelScript(tangential ? 8 : 25, tangential)));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    SvgCanvas canvas(out, 1000, 1000);
    OrbiskToBM(session, canvas);
    ASSERT_TRUE(canvas.Finish());
    const auto texts = Texts(out.data());
    // One text element for each label: 24 segments times 8 or 25.
    ASSERT_EQ(texts.size(), 24u * (tangential ? 8 : 25));
    EXPECT_TRUE(texts.front().Text.startsWith("Gene"));  // the case is kept
    std::vector<Quad> boxes;
    for (const SvgText& t : texts) boxes.push_back(t.Box);
    // An empty string from FirstOverlap, given 0.75, is what the test takes as no overlapping
    // boxes.
    EXPECT_EQ(FirstOverlap(boxes, 0.75), "") << tangential;
  }
}

}  // namespace
}  // namespace orbisk
