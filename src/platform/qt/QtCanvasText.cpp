// Text of the Qt canvas: the canvas font, measuring, and rotated text.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include "platform/qt/GlyphPathCache.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtColour.h"

namespace orbisk {

namespace {

// Beyond this a glyph is larger than any picture the program makes; huge
// sizes from a script must not make the font engine build giant glyphs.
constexpr std::int64_t MaxFontPixels = 16384;
// Font size at which a face's ascent + descent is measured; large so that
// rounded metrics do not spoil the ratio.
constexpr int ProbePixels = 1000;
// Measuring fonts whose shaping is kept; beyond it the canvas starts afresh.
constexpr std::size_t MaxMeasuredFonts = 256;

// Fonts abort without a QGuiApplication; shapes do not need one, so text
// quietly does nothing then.
bool HaveGuiApp() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

int ClampPixels(std::int64_t pixels) {
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, MaxFontPixels));
}

}  // namespace

QFont QtCanvas::FaceFont(bool bold, bool italic) const {
  QFont font = QGuiApplication::font();
  if (!Font_.Face.empty()) font.setFamily(ToQString(Font_.Face));
  // Outline faces only: the old canvas asked for TrueType, and raster text
  // is drawn from the outlines.
  font.setStyleStrategy(QFont::PreferOutline);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

void QtCanvas::SetFont(const CanvasFont& font) {
  Font_ = font;
  Measure_.reset();
  MeasureShaping_ = nullptr;
  Cell_.Valid = false;
}

// Sizes are points on a 96 dpi screen, rounded like the old canvas
// (half away from zero); 0 keeps the application's default size.
const QFont& QtCanvas::MeasureFont() {
  if (Measure_) return *Measure_;
  QFont font = FaceFont(Font_.Bold, Font_.Italic);
  if (Font_.Size != 0) {
    const std::int64_t points = std::llabs(static_cast<std::int64_t>(Font_.Size));
    font.setPixelSize(ClampPixels((points * 96 + 36) / 72));
  }
  font.setUnderline(Font_.Underline);
  font.setStrikeOut(Font_.StrikeOut);
  Measure_ = std::make_unique<QFont>(font);
  return *Measure_;
}

// Widths of texts of learnt characters come from what their shaping gave
// before: Qt's width rounded half up, as QFontMetrics rounds it.
TextSize QtCanvas::TextExtent(std::string_view text) {
  if (!HaveGuiApp()) return {};
  const QString string = ToQString(text);
  const QFont& font = MeasureFont();
  if (MeasureShaping_ == nullptr) {
    if (MeasureShapings_.size() >= MaxMeasuredFonts) MeasureShapings_.clear();
    MeasureShaping_ = &MeasureShapings_[font.key()];
    MeasureHeight_ = QFontMetrics(font, &Device_).height();
  }
  const double width = MeasureShaping_->Width(string);
  if (width >= 0) return {static_cast<int>(std::floor(width + 0.5)), MeasureHeight_};
  const int advance = QFontMetrics(font, &Device_).horizontalAdvance(string);
  LearnMeasure(string, advance);
  return {advance, MeasureHeight_};
}

void QtCanvas::LearnMeasure(const QString& text, int advance) {
  if (!AsciiShaping::Learnable(text)) return;
  QTextLayout layout(text, MeasureFont(), &Device_);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (!line.isValid() || runs.size() != 1) return;
  MeasureShaping_->Learn(text, runs[0].glyphIndexes(), runs[0].positions());
  const double exact = QFontMetricsF(MeasureFont(), &Device_).horizontalAdvance(text);
  MeasureShaping_->LearnWidth(text, exact, advance);
}

double QtCanvas::CellRatio(const QFont& font) {
  const std::string key = font.family().toStdString() + (font.bold() ? "|b" : "|") +
                          (font.italic() ? "i" : "");
  if (key == RatioKey_ && Ratio_ > 0) return Ratio_;
  QFont probe(font);
  probe.setPixelSize(ProbePixels);
  const QFontMetricsF metrics(probe);
  const double ratio = (metrics.ascent() + metrics.descent()) / ProbePixels;
  RatioKey_ = key;
  Ratio_ = ratio > 0 ? ratio : 1.0;
  return Ratio_;
}

// A positive height is the character cell (ascent + descent), as the old
// canvas's font height; a negative one the font's em size; 0 the default.
// Kept for the last height and style asked for: labels of a track draw many
// texts alike.
const QFont& QtCanvas::CellFont(std::int32_t cellHeight, TextStyle style) {
  CellMemo& memo = Cell_;
  if (memo.Valid && memo.Height == cellHeight && memo.Bold == style.Bold &&
      memo.Italic == style.Italic) {
    return memo.Font;
  }
  QFont font = FaceFont(style.Bold, style.Italic);
  if (cellHeight > 0) {
    font.setPixelSize(ClampPixels(std::llround(cellHeight / CellRatio(font))));
  } else if (cellHeight < 0) {
    font.setPixelSize(ClampPixels(-static_cast<std::int64_t>(cellHeight)));
  }
  memo = {true, cellHeight, style.Bold, style.Italic, font};
  return memo.Font;
}

std::optional<QFont> QtCanvas::TextFont(std::int32_t cellHeight, TextStyle style) {
  if (!HaveGuiApp()) return std::nullopt;
  QFont font = CellFont(cellHeight, style);
  font.setUnderline(style.Underline);
  font.setStrikeOut(style.StrikeOut);
  return font;
}

void QtCanvas::RotatedText(std::int32_t x, std::int32_t y, std::string_view text,
                           double rotationDegrees, std::int32_t cellHeight, Colour color,
                           TextStyle style) {
  if (!HaveGuiApp() || text.empty() || color == ColourNone) return;
  // A text anchored this far out cannot reach the picture unless it is
  // longer than the margin; such coordinates would overflow the rasteriser.
  if (!Area_.Contains(x, y)) return;
  const QFont& font = CellFont(cellHeight, style);
  const QString string = ToQString(text);
  Flush();
  Painter_->save();
  Painter_->translate(x, y);
  if (std::isfinite(rotationDegrees)) Painter_->rotate(-std::fmod(rotationDegrees, 360.0));
  if (Raster_) {
    DrawTextOutlines(font, string, color, style);
  } else {
    DrawTextVector(font, string, color, style);
  }
  Painter_->restore();
}

// Qt antialiases rotated glyphs and decoration lines whatever the hints say;
// filling the outlines aliased keeps raster text in the one text colour.
void QtCanvas::DrawTextOutlines(const QFont& font, const QString& text, Colour color,
                                TextStyle style) {
  if (!Glyphs_) Glyphs_ = std::make_unique<GlyphPathCache>();
  const QPainterPath path = Glyphs_->TextPath(font, text, Painter_->transform());
  const QColor qcolor = ToQColor(color);
  Painter_->setRenderHint(QPainter::Antialiasing, Smooth_);
  Painter_->fillPath(path, qcolor);
  if (!style.Underline && !style.StrikeOut) return;
  const QFontMetricsF metrics(font);
  const double ascent = metrics.ascent();
  const double width = metrics.horizontalAdvance(text);
  const double line = std::max(1.0, std::round(metrics.lineWidth()));
  if (style.Underline) {
    const double top = std::round(ascent + metrics.underlinePos() - line / 2);
    Painter_->fillRect(QRectF(0, top, width, line), qcolor);
  }
  if (style.StrikeOut) {
    const double top = std::round(ascent - metrics.strikeOutPos() - line / 2);
    Painter_->fillRect(QRectF(0, top, width, line), qcolor);
  }
}

void QtCanvas::DrawTextVector(QFont font, const QString& text, Colour color, TextStyle style) {
  font.setUnderline(style.Underline);
  font.setStrikeOut(style.StrikeOut);
  const QFontMetricsF metrics(font);
  Painter_->setFont(font);
  Painter_->setPen(ToQColor(color));
  Painter_->drawText(QPointF(0, metrics.ascent()), text);
}

}  // namespace orbisk
