#pragma once
// A canvas that keeps every call with its points and the pen and brush in
// force, so that geometry tests can compare exact point lists.
#include <span>
#include <vector>

#include "canvas/Canvas.h"
#include "canvas/CanvasState.h"

namespace orbisk {

struct CanvasCall {
  // Named after the canvas operations that make them.
  enum Kind { MoveTo, LineTo, Polygon, Ellipse, Rectangle, FillRect, RotatedText };
  Kind What = MoveTo;
  std::vector<CanvasPoint> Points;  // MoveTo/LineTo: one; boxes: two corners
  Colour Pen = 0;
  std::int32_t PenWidth = 1;
  Colour Brush = 0;
  bool BrushClear = false;
  // Text calls only: the text, its placement and look, and the canvas font.
  std::string Text;
  double Rotation = 0;
  std::int32_t CellHeight = 0;
  Colour TextColor = 0;
  TextStyle Style;
  CanvasFont Font;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(std::int32_t width = 1000, std::int32_t height = 1000)
      : Width_(width), Height_(height) {}

  std::int32_t Width() const override { return Width_; }
  std::int32_t Height() const override { return Height_; }
  void SetPenColor(Colour c) override { State_.PenColour = c; }
  void SetPenWidth(std::int32_t w) override { State_.PenWidth = w; }
  void SetBrushColor(Colour c) override { State_.SetBrushColour(c); }
  void SetBrushClear() override { State_.BrushClear = true; }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Polygon(std::span<const CanvasPoint> points) override;
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override;
  void SetFont(const CanvasFont& font) override { Font_ = font; }
  const CanvasFont& Font() const override { return Font_; }
  // Fixed metrics so that text placement can be checked: each byte is
  // Size * 0.6 pixels wide (at least 1) and the line Size * 4 / 3 high.
  TextSize TextExtent(std::string_view text) override;
  void RotatedText(std::int32_t x, std::int32_t y, std::string_view text, double rotationDegrees,
                   std::int32_t cellHeight, Colour color, TextStyle style) override;

  // Set false to count calls without keeping them (benchmarks, fuzzing).
  bool Keep = true;
  std::size_t CallCount = 0;
  std::vector<CanvasCall> Calls;

 private:
  // Counts the call; when kept, returns the new record (else null).
  CanvasCall* Record(CanvasCall::Kind what, std::span<const CanvasPoint> points);

  std::int32_t Width_, Height_;
  CanvasState State_;  // the pen and brush each call is recorded with
  CanvasFont Font_;
};

}  // namespace orbisk
