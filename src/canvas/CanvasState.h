#pragma once
// The state a canvas keeps from one call to the next, as Canvas.h defines it:
// the pen, the brush and the current point. The Qt, vector and recording
// canvases each hold one, so the rules (a brush colour makes the brush solid
// again, ColourNone paints nothing) are written once.
#include <cstdint>

#include "canvas/Canvas.h"
#include "model/Colour.h"

namespace orbisk {

struct CanvasState {
  Colour PenColour = 0;
  std::int32_t PenWidth = 1;  // 0 and 1 are both the one-pixel pen
  Colour BrushColour = 0xFFFFFF;
  bool BrushClear = false;
  CanvasPoint Current;  // where LineTo starts

  void SetBrushColour(Colour c) {
    BrushColour = c;
    BrushClear = false;
  }
  bool PenVisible() const { return PenColour != ColourNone; }
  bool BrushVisible() const { return !BrushClear && BrushColour != ColourNone; }
};

}  // namespace orbisk
