#include "app/ViewMath.h"

#include <cstdlib>

#include "model/ScriptText.h"

namespace orbisk {

namespace {

// Ten times the picture and a tenth of it: beyond that a view shows either
// single pixels or a speck, and zooming on only costs clicks back.
constexpr std::int32_t MaxZoom = 36;
constexpr std::int32_t MinZoom = -90;

}  // namespace

std::int32_t ZoomInStep(std::int32_t zoom) {
  if (zoom == -2) return 1;
  return zoom < MaxZoom ? zoom + 1 : zoom;
}

std::int32_t ZoomOutStep(std::int32_t zoom) {
  if (zoom == 0) return -2;
  return zoom > MinZoom ? zoom - 1 : zoom;
}

double ZoomFactor(std::int32_t zoom) {
  if (zoom < 0) return 1.0 / (std::abs(zoom) / 10.0 + 1.0);
  return zoom / 4.0 + 1.0;
}

std::int32_t ZoomedSide(std::int32_t side, std::int32_t zoom) {
  return RoundToInt(side * ZoomFactor(zoom));
}

PixelPoint ViewToPicture(std::int32_t x, std::int32_t y, std::int32_t scrollH,
                         std::int32_t scrollV, std::int32_t zoom) {
  const double px = static_cast<double>(x) + scrollH;
  const double py = static_cast<double>(y) + scrollV;
  if (zoom < 0) {
    const float g = static_cast<float>(std::abs(zoom) / 10.0 + 1.0);
    return {RoundToInt(px * g), RoundToInt(py * g)};
  }
  const float g = static_cast<float>(zoom / 4.0 + 1.0);
  return {RoundToInt(px / g), RoundToInt(py / g)};
}

std::int32_t FitZoom(std::int32_t width, std::int32_t height, std::int32_t areaWidth,
                     std::int32_t areaHeight) {
  std::int32_t zoom = 36;  // the largest step
  for (;;) {
    if (ZoomedSide(width, zoom) <= areaWidth && ZoomedSide(height, zoom) <= areaHeight) return zoom;
    const std::int32_t smaller = ZoomOutStep(zoom);
    if (smaller == zoom) return zoom;
    zoom = smaller;
  }
}

}  // namespace orbisk
