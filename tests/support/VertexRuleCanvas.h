#pragma once
// Another canvas (Qt's painter alone, for reference pictures) with the
// canvas's vertex rule added: after a polygon outlined with a one-pixel pen,
// every vertex pixel is set in the pen's colour, as the canvas's own outline
// walker sets it (RasterOutline::Vertices). Qt's stroker leaves some out.
// Translucent pens are Qt's on both sides, so the rule leaves them alone.
#include <climits>

#include "canvas/Canvas.h"

namespace orbisk::test {

class VertexRuleCanvas final : public Canvas {
 public:
  explicit VertexRuleCanvas(Canvas& inner) : Inner_(inner) {}

  std::int32_t Width() const override { return Inner_.Width(); }
  std::int32_t Height() const override { return Inner_.Height(); }
  void SetPenColor(Colour c) override { Inner_.SetPenColor(Pen_ = c); }
  void SetPenWidth(std::int32_t w) override { Inner_.SetPenWidth(PenWidth_ = w); }
  void SetBrushColor(Colour c) override {
    BrushClear_ = false;
    Inner_.SetBrushColor(Brush_ = c);
  }
  void SetBrushClear() override {
    BrushClear_ = true;
    Inner_.SetBrushClear();
  }
  void MoveTo(std::int32_t x, std::int32_t y) override { Inner_.MoveTo(x, y); }
  void LineTo(std::int32_t x, std::int32_t y) override { Inner_.LineTo(x, y); }
  void Polyline(std::span<const CanvasPoint> points) override { Inner_.Polyline(points); }
  void Polygon(std::span<const CanvasPoint> points) override {
    Inner_.Polygon(points);
    if (Pen_ == ColourNone || !IsOpaque(Pen_) || PenWidth_ > 1) return;
    Inner_.SetBrushColor(Pen_);
    for (const CanvasPoint& p : points) {
      if (p.X < INT_MAX && p.Y < INT_MAX) Inner_.FillRect(p.X, p.Y, p.X + 1, p.Y + 1);
    }
    if (BrushClear_) {
      Inner_.SetBrushClear();
    } else {
      Inner_.SetBrushColor(Brush_);
    }
  }
  void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
    Inner_.Ellipse(l, t, r, b);
  }
  void Rectangle(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
    Inner_.Rectangle(l, t, r, b);
  }
  void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
    Inner_.FillRect(l, t, r, b);
  }
  void SetFont(const CanvasFont& font) override { Inner_.SetFont(font); }
  const CanvasFont& Font() const override { return Inner_.Font(); }
  TextSize TextExtent(std::string_view text) override { return Inner_.TextExtent(text); }
  void RotatedText(std::int32_t x, std::int32_t y, std::string_view text, double rotationDegrees,
                   std::int32_t cellHeight, Colour color, TextStyle style) override {
    Inner_.RotatedText(x, y, text, rotationDegrees, cellHeight, color, style);
  }

 private:
  Canvas& Inner_;
  // The inner canvas's state as set through this one (a canvas's defaults:
  // black one-pixel pen, white solid brush).
  Colour Pen_ = 0;
  std::int32_t PenWidth_ = 1;
  Colour Brush_ = 0xFFFFFF;
  bool BrushClear_ = false;
};

}  // namespace orbisk::test
