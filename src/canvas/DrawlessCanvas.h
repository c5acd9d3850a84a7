#pragma once
// A canvas whose drawing calls do nothing. Passes that only need to know what
// a drawing would measure or set (scales, text sizes) run on a subclass that
// answers the size and the text measures.
#include "canvas/Canvas.h"

namespace orbisk {

class DrawlessCanvas : public Canvas {
 public:
  void SetPenColor(Colour) override {}
  void SetPenWidth(std::int32_t) override {}
  void SetBrushColor(Colour) override {}
  void SetBrushClear() override {}
  void MoveTo(std::int32_t, std::int32_t) override {}
  void LineTo(std::int32_t, std::int32_t) override {}
  void Polygon(std::span<const CanvasPoint>) override {}
  void Polyline(std::span<const CanvasPoint>) override {}
  void Ellipse(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void FillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
  void RotatedText(std::int32_t, std::int32_t, std::string_view, double, std::int32_t, Colour,
                   TextStyle) override {}
};

}  // namespace orbisk
