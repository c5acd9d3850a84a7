#pragma once
// The pixels QPainter sets for a small aliased ellipse with a one-pixel pen
// (or none) and a solid brush (or none), learnt once per box size by letting
// the painter draw it, then stamped by the raster queue. The painter's
// aliased ellipse of an integer box moves with the box pixel for pixel (its
// shape depends on the size alone), so each stamp sets exactly the pixels the
// painter would; a test checks this against the painter.
#include <cstdint>
#include <map>
#include <tuple>

#include "raster/SpanStamp.h"

namespace orbisk {

class EllipseStamps {
 public:
  // Larger boxes are left to the painter: they are few, and each costs it
  // little against its pixels.
  static constexpr std::int64_t MaxSide = 32;

  // The stamp of QPainter::drawEllipse(QRect(0, 0, w, h)) (w, h in
  // 1 .. MaxSide), valid as long as this object; null if the painter's
  // ellipse could not be learnt whole.
  const SpanStamp* Of(std::int32_t w, std::int32_t h, bool pen, bool brush);

 private:
  using Key = std::tuple<std::int32_t, std::int32_t, bool, bool>;
  std::map<Key, SpanStamp> Stamps_;  // a map keeps each stamp where it is
  Key LastKey_{0, 0, false, false};
  const SpanStamp* Last_ = nullptr;
};

}  // namespace orbisk
