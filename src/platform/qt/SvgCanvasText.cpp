// Text of the SVG canvas: real <text> elements in the font, size, weight
// and rotation the Qt canvas draws with on vector devices.
#include <cmath>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QString>

#include "platform/qt/SvgCanvas.h"

namespace orbisk {

namespace {

// XML 1.0 allows no control characters but tab, line feed and carriage
// return, nor U+FFFE and U+FFFF; script text may hold any of them. Quotes
// are escaped too, so the result serves in attributes as well.
void AppendXml(std::string& out, const QString& text) {
  QString safe;
  safe.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20) {
      safe += QLatin1Char(' ');
    } else if (u == 0xFFFE || u == 0xFFFF) {
      safe += QChar(0xFFFD);
    } else if (u == '&') {
      safe += QLatin1String("&amp;");
    } else if (u == '<') {
      safe += QLatin1String("&lt;");
    } else if (u == '>') {
      safe += QLatin1String("&gt;");
    } else if (u == '"') {
      safe += QLatin1String("&quot;");
    } else {
      safe += c;
    }
  }
  out += safe.toUtf8().toStdString();
}

// A CSS family name in single quotes; quotes and backslashes in the name
// would end it early, so they are left out.
void AppendFamily(std::string& out, QString family) {
  family.remove(QLatin1Char('\'')).remove(QLatin1Char('\\'));
  out += '\'';
  AppendXml(out, family);
  out += '\'';
}

double PixelSize(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
}

}  // namespace

void SvgCanvas::DrawText(std::int32_t x, std::int32_t y, const QString& text, double turn,
                         const QFont& font, Colour color, TextStyle style) {
  // The baseline lies the ascent below the anchor, turned with the text.
  Text_ += "<text x=\"0\" y=\"";
  Number(std::round(QFontMetricsF(font).ascent() * 1000) / 1000);
  Text_ += "\" transform=\"translate(";
  Number(x);
  Text_ += ' ';
  Number(y);
  Text_ += ')';
  if (turn != 0) {
    Text_ += " rotate(";
    Number(std::round(-turn * 1000) / 1000);
    Text_ += ')';
  }
  Text_ += '"';
  AppendTextStyle(font, style, color);
  Text_ += " xml:space=\"preserve\">";
  AppendXml(Text_, text);
  Text_ += "</text>\n";
}

// The family asked for, then the one the font machinery chose for it (and
// measured), so that a reader without the first gets the second.
void SvgCanvas::AppendTextStyle(const QFont& font, TextStyle style, Colour color) {
  const QString asked = font.family();
  if (asked != AskedFamily_) {
    AskedFamily_ = asked;
    Families_.clear();
    AppendFamily(Families_, asked);
    const QString chosen = QFontInfo(font).family();
    if (chosen != asked) {
      Families_ += ", ";
      AppendFamily(Families_, chosen);
    }
  }
  Text_ += " font-family=\"";
  Text_ += Families_;
  Text_ += "\" font-size=\"";
  Number(std::round(PixelSize(font) * 1000) / 1000);
  Text_ += '"';
  if (style.Bold) Text_ += " font-weight=\"bold\"";
  if (style.Italic) Text_ += " font-style=\"italic\"";
  if (style.Underline || style.StrikeOut) {
    Text_ += " text-decoration=\"";
    Text_ += style.Underline && style.StrikeOut ? "underline line-through"
             : style.Underline                  ? "underline"
                                                : "line-through";
    Text_ += '"';
  }
  Text_ += " fill=\"";
  AppendColour(Text_, color, "fill-opacity");
  Text_ += "\" stroke=\"none\"";
}

}  // namespace orbisk
