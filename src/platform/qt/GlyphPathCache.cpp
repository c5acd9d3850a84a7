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

QPainterPath GlyphPathCache::TextPath(const QFont& font, const QString& text,
                                      const QTransform& device) {
  const double scale = ScaleOf(device);
  const auto scaleKey = static_cast<std::int64_t>(std::llround(scale * 64));
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  if (!line.isValid()) return path;
  line.setPosition(QPointF(0, 0));
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont raw = run.rawFont();
    const std::string family = raw.familyName().toStdString();
    const std::string style = raw.styleName().toStdString();
    const auto size = static_cast<std::int64_t>(std::llround(raw.pixelSize() * 64));
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype k = 0; k < glyphs.size() && k < positions.size(); ++k) {
      const Key key{family, style, size, scaleKey, glyphs[k]};
      auto found = Paths_.find(key);
      if (found == Paths_.end()) {
        if (Paths_.size() >= MaxCachedGlyphs) Paths_.clear();
        found = Paths_.emplace(key, Flattened(raw.pathForGlyph(glyphs[k]), scale)).first;
      }
      path.addPath(found->second.translated(positions[k]));
    }
  }
  return path;
}

}  // namespace orbisk
