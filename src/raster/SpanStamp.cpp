#include "raster/SpanStamp.h"

namespace orbisk {

bool StampFits(const SpanStamp& stamp, CanvasPoint at, const PixelTarget& target) {
  const std::int64_t x = at.X, y = at.Y;
  return x + stamp.Left >= 0 && y + stamp.Top >= 0 && x + stamp.Right <= target.Width &&
         y + stamp.Bottom <= target.Height;
}

void DrawStamp(const SpanStamp& stamp, CanvasPoint at, std::uint32_t fill, std::uint32_t pen,
               const PixelTarget& target) {
  std::uint32_t* const corner = target.Bits + at.Y * target.Stride + at.X;
  for (const StampRun& run : stamp.Runs) {
    PaintSpan(corner + run.Row * target.Stride, run.From, run.To, run.Pen ? pen : fill);
  }
}

}  // namespace orbisk
