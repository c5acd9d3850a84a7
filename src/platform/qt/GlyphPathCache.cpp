#include "platform/qt/GlyphPathCache.h"

#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>

namespace orbisk {
namespace {

// Distinct outlines kept at most; beyond it the cache starts afresh, so that
// scripts cycling through sizes cannot make it grow without end.
constexpr std::size_t MaxCachedGlyphs = 8192;
// Fonts whose shaping is kept, likewise.
constexpr std::size_t MaxCachedFonts = 256;

// The outline with its curves turned into straight edges once, so that
// filling it again does not flatten them again. The edges are made at the
// device's scale, so that they stay finer than its pixels.
QPainterPath Flattened(const QPainterPath& outline, double scale) {
  QPainterPath flat;
  flat.setFillRule(Qt::WindingFill);
  const QTransform up = QTransform::fromScale(scale, scale);
  const QTransform down = QTransform::fromScale(1 / scale, 1 / scale);
  for (const QPolygonF& polygon : outline.toSubpathPolygons(up)) flat.addPolygon(down.map(polygon));
  return flat;
}

// The device's scale: how much longer a line becomes on it.
double ScaleOf(const QTransform& device) {
  const double scale = std::sqrt(std::abs(device.determinant()));
  return std::isfinite(scale) && scale > 0 ? scale : 1.0;
}

}  // namespace

GlyphPathCache::Shaped& GlyphPathCache::ShapedFor(const QFont& font) {
  if (Last_ == nullptr || !(font == LastFont_)) {
    if (Fonts_.size() >= MaxCachedFonts) Fonts_.clear();
    Last_ = &Fonts_[font.key()];
    LastFont_ = font;
  }
  return *Last_;
}

void GlyphPathCache::Learn(Shaped& shaped, const QString& text, const QRawFont& raw,
                           const QList<quint32>& glyphs, const QList<QPointF>& positions) {
  const std::string family = raw.familyName().toStdString();
  const std::string style = raw.styleName().toStdString();
  const auto size = static_cast<std::int64_t>(std::llround(raw.pixelSize() * 64));
  if (!shaped.HaveRaw) {
    shaped.Raw = raw;
    shaped.Family = family;
    shaped.Style = style;
    shaped.Size = size;
    shaped.HaveRaw = true;
  }
  if (family != shaped.Family || style != shaped.Style || size != shaped.Size) shaped.Mixed = true;
  if (!shaped.Mixed) shaped.Ascii.Learn(text, glyphs, positions);
}

void GlyphPathCache::AddGlyph(QPainterPath& path, const QRawFont& raw, const Key& key, QPointF at,
                              double scale) {
  auto found = Paths_.find(key);
  if (found == Paths_.end()) {
    if (Paths_.size() >= MaxCachedGlyphs) Paths_.clear();
    found = Paths_.emplace(key, Flattened(raw.pathForGlyph(std::get<4>(key)), scale)).first;
  }
  path.addPath(found->second.translated(at));
}

QPainterPath GlyphPathCache::TextPath(const QFont& font, const QString& text,
                                      const QTransform& device) {
  const double scale = ScaleOf(device);
  const auto scaleKey = static_cast<std::int64_t>(std::llround(scale * 64));
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  Shaped& shaped = ShapedFor(font);
  if (shaped.HaveRaw && !shaped.Mixed && shaped.Ascii.Place(text, Glyphs_, Positions_)) {
    for (std::size_t k = 0; k < Glyphs_.size(); ++k) {
      const Key key{shaped.Family, shaped.Style, shaped.Size, scaleKey, Glyphs_[k]};
      AddGlyph(path, shaped.Raw, key, Positions_[k], scale);
    }
    return path;
  }
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return path;
  line.setPosition(QPointF(0, 0));
  const QList<QGlyphRun> runs = layout.glyphRuns();
  for (const QGlyphRun& run : runs) {
    const QRawFont raw = run.rawFont();
    const std::string family = raw.familyName().toStdString();
    const std::string style = raw.styleName().toStdString();
    const auto size = static_cast<std::int64_t>(std::llround(raw.pixelSize() * 64));
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
      AddGlyph(path, raw, Key{family, style, size, scaleKey, glyphs[k]}, positions[k], scale);
    }
    if (runs.size() == 1) Learn(shaped, text, raw, glyphs, positions);
  }
  return path;
}

}  // namespace orbisk
