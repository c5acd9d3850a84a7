#pragma once
// The drawing surface the core draws on. Implementations: the Qt painter
// canvas (pictures, SVG, PDF) and the recording canvas (tests). This header
// stays free of Qt so that the core builds without it.
//
// State follows the raster canvas the drawing routines were written for:
// - the pen has a colour and a width (0 and 1 both mean one pixel); lines
//   exclude their last pixel;
// - setting the brush colour makes the brush solid; SetBrushClear() stops
//   filling until the next SetBrushColor();
// - ColourNone draws nothing: no outline for such a pen, no fill for such a
//   brush;
// - polygons are filled with the brush (odd-even rule) and outlined with the
//   pen; a one-pixel outline sets every vertex pixel; everything is drawn
//   aliased on raster devices.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/Colour.h"

namespace orbisk {

struct CanvasPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct CanvasFont {
  std::string Face;
  std::int32_t Size = 0;  // points; 0 lets the platform choose
  Colour Color = 0;
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
  friend bool operator==(const CanvasFont&, const CanvasFont&) = default;
};

struct TextSize {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
};

struct TextStyle {
  bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual std::int32_t Width() const = 0;
  virtual std::int32_t Height() const = 0;

  virtual void SetPenColor(Colour c) = 0;
  virtual void SetPenWidth(std::int32_t w) = 0;
  virtual void SetBrushColor(Colour c) = 0;
  virtual void SetBrushClear() = 0;

  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
  virtual void Polygon(std::span<const CanvasPoint> points) = 0;
  // A canvas that merges the straight runs of a polygon before drawing it
  // (MergeStraightRuns) says so; whoever computes outlines on another thread
  // may then merge them there and hand them with PolygonMerged.
  struct MergedPolygon {
    std::span<const CanvasPoint> Points;  // the polygon's straight runs merged
    CanvasPoint Low, High;                // the box of its vertices
  };
  virtual bool WantsMergedPolygons() const { return false; }
  // Draws exactly what Polygon(points) draws.
  virtual void PolygonMerged(std::span<const CanvasPoint> points, const MergedPolygon& merged) {
    (void)merged;
    Polygon(points);
  }
  // A MoveTo to the first point and a LineTo to each further one. A canvas
  // may draw the lines together, with the pixels of the single calls.
  virtual void Polyline(std::span<const CanvasPoint> points) {
    if (points.empty()) return;
    MoveTo(points[0].X, points[0].Y);
    for (std::size_t k = 1; k < points.size(); ++k) LineTo(points[k].X, points[k].Y);
  }
  // Boxes are given as left, top, right, bottom; right and bottom are outside.
  virtual void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) = 0;
  virtual void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) = 0;
  virtual void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) = 0;

  // The canvas font: measuring uses it; it stays until changed.
  virtual void SetFont(const CanvasFont& font) = 0;
  virtual const CanvasFont& Font() const = 0;
  virtual TextSize TextExtent(std::string_view text) = 0;
  // Draws text whose unrotated box has its top-left corner at (x, y), turned
  // counter-clockwise about that corner; cellHeight is the character cell
  // height in pixels. Background transparent.
  virtual void RotatedText(std::int32_t x, std::int32_t y, std::string_view text,
                           double rotationDegrees, std::int32_t cellHeight, Colour color,
                           TextStyle style) = 0;
};

}  // namespace orbisk
