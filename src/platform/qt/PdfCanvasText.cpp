// Text of the PDF canvas: the glyphs Qt lays out for the text, in the font
// the Qt canvas draws with on vector devices, placed glyph by glyph.
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include "platform/qt/PdfCanvas.h"
#include "platform/qt/PdfFile.h"
#include "platform/qt/PdfFonts.h"

namespace orbisk {

namespace {

// One run of glyphs of one font: the positions Qt chose become the text
// operator's own advances plus a correction in thousandths of the size.
void AppendRun(std::string& out, const QGlyphRun& run, const std::vector<double>& widths,
               double baseline) {
  const QList<quint32> glyphs = run.glyphIndexes();
  const QList<QPointF> positions = run.positions();
  const double size = run.rawFont().pixelSize() > 0 ? run.rawFont().pixelSize() : 1;
  out += "1 0 0 -1 ";
  AppendShortNumber(out, std::round(positions.value(0).x() * 1000) / 1000);
  out += ' ';
  AppendShortNumber(out, baseline);
  out += " Tm [<";
  char hex[8];
  for (qsizetype k = 0; k < glyphs.size(); ++k) {
    std::snprintf(hex, sizeof hex, "%04X", glyphs[k] & 0xFFFF);
    out += hex;
    if (k + 1 == glyphs.size()) break;
    const double drawn = positions[k].x() + widths[static_cast<std::size_t>(k)] * size / 1000;
    const double shift = std::round((drawn - positions[k + 1].x()) * 1000 / size);
    if (shift == 0) continue;
    out += "> ";
    AppendShortNumber(out, shift);
    out += " <";
  }
  out += ">] TJ\n";
}

}  // namespace

void PdfCanvas::DrawText(std::int32_t x, std::int32_t y, const QString& text, double turn,
                         const QFont& font, Colour color, TextStyle style) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return;
  const QFontMetricsF metrics(font);
  const double a = -turn * std::numbers::pi / 180;
  UseFill(color);
  // The text's own frame: the anchor, turned as the Qt canvas turns it.
  Content_ += "q ";
  for (const double v : {std::cos(a), std::sin(a), -std::sin(a), std::cos(a)}) {
    AppendShortNumber(Content_, std::round(v * 1e6) / 1e6);
    Content_ += ' ';
  }
  {
    ShortText frame(Content_);
    Point(frame, x, y, " cm\nBT\n");
  }
  std::vector<double> widths;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const std::string& name = Fonts_->Add(run.rawFont(), run.glyphIndexes(), text, widths);
    Content_ += "/" + name + " ";
    AppendShortNumber(Content_, run.rawFont().pixelSize());
    Content_ += " Tf ";
    const double baseline = metrics.ascent() + (run.positions().value(0).y() - line.ascent());
    AppendRun(Content_, run, widths, std::round(baseline * 1000) / 1000);
  }
  Content_ += "ET\n";
  Decorate(font, line.naturalTextWidth(), style);
  Content_ += "Q\n";
}

// Underline and strike-out as the Qt canvas places them, filled in the text
// colour.
void PdfCanvas::Decorate(const QFont& font, double width, TextStyle style) {
  if (!style.Underline && !style.StrikeOut) return;
  const QFontMetricsF metrics(font);
  const double line = std::max(1.0, std::round(metrics.lineWidth()));
  const double ascent = metrics.ascent();
  for (const bool under : {true, false}) {
    if (under ? !style.Underline : !style.StrikeOut) continue;
    const double top = under ? std::round(ascent + metrics.underlinePos() - line / 2)
                             : std::round(ascent - metrics.strikeOutPos() - line / 2);
    Content_ += "0 ";
    AppendShortNumber(Content_, top);
    Content_ += ' ';
    AppendShortNumber(Content_, std::round(width * 1000) / 1000);
    Content_ += ' ';
    AppendShortNumber(Content_, line);
    Content_ += " re f\n";
  }
}

}  // namespace orbisk
