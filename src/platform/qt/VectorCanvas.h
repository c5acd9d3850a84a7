#pragma once
// What the SVG and PDF canvases share: the canvas state, the geometry as the
// Qt canvas draws it on vector devices (boxes mapped as Qt maps them,
// polygon outlines thinned, everything cut to a guard box around the picture
// so that no file holds coordinates that viewers with fixed-point arithmetic
// get wrong), and font handling and measuring through a Qt canvas on a
// one-pixel image, so that the layout is the picture's. Subclasses write the
// shapes in their format.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/CanvasState.h"
#include "platform/qt/ShortNumber.h"
#include "raster/GuardArea.h"

class QFont;
class QImage;
class QString;

namespace orbisk {

class QtCanvas;

class VectorCanvas : public Canvas {
 public:
  VectorCanvas(std::int32_t width, std::int32_t height);
  ~VectorCanvas() override;
  VectorCanvas(const VectorCanvas&) = delete;
  VectorCanvas& operator=(const VectorCanvas&) = delete;

  std::int32_t Width() const final { return Area_.Width; }
  std::int32_t Height() const final { return Area_.Height; }

  void SetPenColor(Colour c) final { State_.PenColour = c; }
  void SetPenWidth(std::int32_t w) final { State_.PenWidth = w; }
  void SetBrushColor(Colour c) final { State_.SetBrushColour(c); }
  void SetBrushClear() final { State_.BrushClear = true; }

  void MoveTo(std::int32_t x, std::int32_t y) final { State_.Current = {x, y}; }
  void LineTo(std::int32_t x, std::int32_t y) final;
  void Polygon(std::span<const CanvasPoint> points) final;
  void Polyline(std::span<const CanvasPoint> points) final;
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) final;
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) final;
  void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) final;

  void SetFont(const CanvasFont& font) final;
  const CanvasFont& Font() const final;
  TextSize TextExtent(std::string_view text) final;
  // Texts anchored beyond the guard box, empty ones and those in no colour
  // are left out; the others go to DrawText in the Qt canvas's font.
  void RotatedText(std::int32_t x, std::int32_t y, std::string_view text, double rotationDegrees,
                   std::int32_t cellHeight, Colour color, TextStyle style) final;

 protected:
  // What an element paints: outline and fill, the pen only, the brush only.
  enum class Paint { Shape, Stroke, Fill };

  // Sets the colours and pen the next element paints with.
  virtual void UsePaint(Paint paint) = 0;
  // A closed outline, filled (odd-even) and outlined as for Paint::Shape.
  virtual void ClosedPath(std::span<const ClipPoint> points) = 0;
  // Lines from ends[2k] to ends[2k + 1], each on its own (no joins), with the
  // pen; a line of length 0 is a dot of the pen's caps.
  virtual void Lines(std::span<const ClipPoint> ends) = 0;
  // The box l..r by t..b (inside the guard box) as an ellipse or rectangle.
  virtual void Box(double l, double t, double r, double b, bool ellipse) = 0;
  // A box within the picture filled with the brush.
  virtual void FillBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h) = 0;
  // The text with the top-left corner of its box at (x, y), turned by
  // `turn` degrees (counter-clockwise, within -360..360) about that corner.
  virtual void DrawText(std::int32_t x, std::int32_t y, const QString& text, double turn,
                        const QFont& font, Colour color, TextStyle style) = 0;

  // The pen, the brush and the current point.
  const CanvasState& State() const { return State_; }
  // The pen as the Qt canvas sets it on vector devices: 0 and 1 are one
  // pixel with flat caps and mitred joins, wider pens are round.
  std::int32_t PenPixels() const;

 private:
  bool AddLine(CanvasPoint from, CanvasPoint to);
  void DrawBox(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, bool ellipse);

  GuardArea Area_;
  CanvasState State_;
  std::vector<ClipPoint> Ends_;  // scratch for Lines

  std::unique_ptr<QImage> MeasureImage_;
  std::unique_ptr<QtCanvas> Measure_;
};

// A colour's alpha as a fraction of 1, to a thousandth.
double OpacityOf(Colour c);

}  // namespace orbisk
