/*
 * Paints each run as a span offset from one corner pointer, using the pen pixel for pen runs and
 * the fill pixel otherwise.
 */
#include "raster/SpanStamp.h"

namespace orbisk {

void DrawStamp(const SpanStamp& stamp, CanvasPoint at, std::uint32_t fill, std::uint32_t pen,
               const PixelTarget& target) {
  std::uint32_t* const corner = target.Bits + at.Y * target.Stride + at.X;
  for (const StampRun& run : stamp.Runs) {
    PaintSpan(corner + run.Row * target.Stride, run.From, run.To, run.Pen ? pen : fill);
  }
}

}  // namespace orbisk
