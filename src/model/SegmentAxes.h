#pragma once
// Tick marks, tick labels and grid arcs of a segment ("segment.ticks",
// "segment.relativeticks", "segment.ticklabels", "segment.grid"). Each keeps
// the pen or font current when its key was read.
#include <cstdint>
#include <memory>
#include <string>

#include "model/Colour.h"

namespace orbisk {

struct AxisPen {
  Colour Color = 0;
  std::int32_t Width = 1;
  friend bool operator==(const AxisPen&, const AxisPen&) = default;
};

struct tSegmentAxes {
  // Tick steps in angle data units, or in percent of the segment when
  // Relative; a step of 0 or less draws no ticks of that kind.
  float Minor = 0, Major = 0;
  bool Relative = false;
  AxisPen TickPen;
  // A label at each major tick: value / Divisor, then Suffix, in LabelFont
  // (a font short form). No labels while Divisor is 0.
  float Divisor = 0;
  std::string Suffix;
  std::string LabelFont;
  // Grid arcs across the radius data range: GridSteps + 1 of them, with
  // their values in GridFont. None while GridSteps is 0.
  std::int32_t GridSteps = 0;
  AxisPen GridPen;
  std::string GridFont;

  bool HasTicks() const { return Minor > 0 || Major > 0; }
  bool HasLabels() const { return Divisor != 0 && Major > 0; }
  bool HasGrid() const { return GridSteps > 0; }
  friend bool operator==(const tSegmentAxes&, const tSegmentAxes&) = default;
};

// A segment's axes, held apart: few segments have any, and a script makes
// segments by the hundred thousand, so an empty box is one null pointer.
class SegmentAxesBox {
 public:
  SegmentAxesBox() = default;
  SegmentAxesBox(const SegmentAxesBox& other) { *this = other; }
  SegmentAxesBox& operator=(const SegmentAxesBox& other) {
    if (this != &other) Axes_ = other.Axes_ ? std::make_unique<tSegmentAxes>(*other.Axes_) : nullptr;
    return *this;
  }
  SegmentAxesBox(SegmentAxesBox&&) noexcept = default;
  SegmentAxesBox& operator=(SegmentAxesBox&&) noexcept = default;

  const tSegmentAxes& Get() const {
    static const tSegmentAxes none;
    return Axes_ ? *Axes_ : none;
  }
  tSegmentAxes& Edit() {
    if (!Axes_) Axes_ = std::make_unique<tSegmentAxes>();
    return *Axes_;
  }
  void Clear() { Axes_.reset(); }

 private:
  std::unique_ptr<tSegmentAxes> Axes_;
};

}  // namespace orbisk
