#pragma once
// Outlines of shaped text, built from glyph outlines kept per font and glyph.
// Loading an outline runs the font's hinting program each time, which made
// raster text many times slower than filling it; labels repeat few glyphs.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include <QPainterPath>

class QFont;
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
  std::map<Key, QPainterPath> Paths_;
};

}  // namespace orbisk
