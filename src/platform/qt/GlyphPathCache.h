#pragma once
// Outlines of shaped text, built from glyph outlines kept per font and glyph.
// Loading an outline runs the font's hinting program each time, which made
// raster text many times slower than filling it; labels repeat few glyphs.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>

#include "platform/qt/AsciiShaping.h"

class QString;
class QTransform;

namespace orbisk {

class GlyphPathCache {
 public:
  // The outline of `text` in `font`, its top-left corner at (0, 0) and its
  // baseline at the font's ascent, as QPainterPath::addText would give it.
  // Curves come as straight edges fine enough for drawing through `device`
  // (only its scale matters; turning keeps lengths).
  QPainterPath TextPath(const QFont& font, const QString& text, const QTransform& device);

 private:
  // Family, style, pixel size and device scale (both in 1/64) and glyph index.
  using Key = std::tuple<std::string, std::string, std::int64_t, std::int64_t, std::uint32_t>;
  // What texts in one font were shaped into, and the face their one run of
  // glyphs came from.
  struct Shaped {
    AsciiShaping Ascii;
    QRawFont Raw;
    std::string Family, Style;
    std::int64_t Size = 0;  // pixels in 1/64
    bool HaveRaw = false;
    bool Mixed = false;  // runs came from more than one face
  };
  Shaped& ShapedFor(const QFont& font);
  void Learn(Shaped& shaped, const QString& text, const QRawFont& raw, const QList<quint32>& glyphs,
             const QList<QPointF>& positions);
  void AddGlyph(QPainterPath& path, const QRawFont& raw, const Key& key, QPointF at, double scale);

  std::map<Key, QPainterPath> Paths_;
  std::map<QString, Shaped> Fonts_;
  QFont LastFont_;
  Shaped* Last_ = nullptr;
  std::vector<std::uint32_t> Glyphs_;  // of the text placed last, reused
  std::vector<QPointF> Positions_;
};

}  // namespace orbisk
