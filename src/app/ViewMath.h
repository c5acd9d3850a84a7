#pragma once
// Zoom steps of the picture view and the mapping between view pixels and
// picture pixels. Pure arithmetic, shared by painting and the pointer
// read-out.
#include <cstdint>

namespace orbisk {

// Steps run ..., -3, -2, 0, 1, 2, ...: -1 is never reached.
std::int32_t ZoomInStep(std::int32_t zoom);
std::int32_t ZoomOutStep(std::int32_t zoom);

// Scale of the view: 1 / (|zoom| / 10 + 1) below 0, zoom / 4 + 1 from 0 on.
double ZoomFactor(std::int32_t zoom);

// A picture side shown at the zoom step, rounded half to even.
std::int32_t ZoomedSide(std::int32_t side, std::int32_t zoom);

struct PixelPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The largest zoom step at which a picture of `width` x `height` fits an
// area of `areaWidth` x `areaHeight` (the smallest step when none does).
std::int32_t FitZoom(std::int32_t width, std::int32_t height, std::int32_t areaWidth,
                     std::int32_t areaHeight);

// The picture pixel under view pixel (x, y) with the scroll offsets; the
// divisor is kept as a 32-bit float, as the view has always computed it.
PixelPoint ViewToPicture(std::int32_t x, std::int32_t y, std::int32_t scrollH,
                         std::int32_t scrollV, std::int32_t zoom);

}  // namespace orbisk
