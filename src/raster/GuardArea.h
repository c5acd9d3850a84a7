#pragma once
// A device's size in canvas pixels and the guard box around it, as every
// drawing canvas (pictures, SVG, PDF) uses them: a shape with a point more
// than Margin beyond the device is clipped to the guard box before it is
// drawn, which keeps the pixels on the device and keeps coordinates small
// enough for fixed-point rasterisers and viewers. Margin is also the widest
// pen, so that no stroke along the guard box reaches the device.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "canvas/Canvas.h"
#include "raster/GuardClip.h"

namespace orbisk {

struct GuardArea {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t Margin = 0;

  // The larger side plus 1024: wide enough that strokes along the guard box
  // stay invisible, small enough for Qt's fixed-point rasteriser.
  static GuardArea Of(std::int32_t width, std::int32_t height);

  bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= -Margin && x <= std::int64_t{Width} + Margin && y >= -Margin &&
           y <= std::int64_t{Height} + Margin;
  }
  ClipBox Box() const;

  // The line from..to as it is drawn, cut to the guard box, in a and b; false
  // when nothing of it is drawn, also for a line that ends where it starts
  // (the canvas draws nothing for it).
  bool ClipLine(CanvasPoint from, CanvasPoint to, ClipPoint& a, ClipPoint& b) const;

  // A pen width as drawn: below 0 none, above Margin Margin.
  std::int32_t CappedPen(std::int32_t width) const { return std::clamp(width, 0, Margin); }

  // The box l..r by t..b (right and bottom outside) cut to the device, as
  // left, top, width, height; nothing when no pixel of the device is left.
  struct Cut {
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  };
  std::optional<Cut> OnDevice(std::int32_t l, std::int32_t t, std::int32_t r,
                              std::int32_t b) const;
};

}  // namespace orbisk
