/*
 * ReadPoint turns a picture pixel into a distance and an angle from the picture's middle.
 * FindBandAndSegment then looks for a band whose ring holds that distance and, within it, a
 * segment whose angle span holds that angle. ReadoutText formats the result as one status line.
 */
#include "app/PointerReadout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/Orbisk.h"
#include "model/ScriptText.h"

namespace orbisk {

namespace {

// 0 at the top, growing clockwise; on the middle pixel itself (no direction)
// the angle is 0.
double PointerAngle(double dx, double dy, double r) {
  // R is 0 only when dx and dy are both 0.
  if (r == 0) return 0;
  // The asin gives -90..90 degrees, and the clamp keeps rounding past ±1 out of asin. For example,
  // dx 100, dy 100 (below right) gives 45, then 180 - 45 = 135. Likewise, dx -100, dy -100 gives
  // -45 + 360 = 315.
  double a = std::asin(std::clamp(dx / r, -1.0, 1.0)) * 57.29578;
  if (dy > 0) {
    a = 180 - a;
  } else if (dx < 0) {
    a += 360;
  }
  return a;
}

void FindBandAndSegment(const tOrbisk& graph, std::int32_t cx, Readout& out) {
  // The ring zone is measured in pixels of half the picture width. With cx 500 and borders of 10
  // and 10, abw is 400 and cro is 50. A band with R1 0 and R2 50 then spans radii 50 to 250.
  const double abw = (100.0 - (graph.InBorder + graph.OutBorder)) / 100.0 * cx;
  const double cro = graph.InBorder / 100.0 * cx;
  const double range = static_cast<double>(graph.DR2) - graph.DR1;
  for (std::int32_t b = 1; b <= graph.BandNum; ++b) {
    const tBands& band = graph.Bands[b];
    const double r1 = band.R1 / 100.0 * abw + cro;
    const double r2 = band.R2 / 100.0 * abw + cro;
    // Bands are tried in order, and a later band whose ring also holds R replaces the earlier one
    // in out.Band.
    if (out.R < r1 || out.R > r2) continue;
    out.Band = b;
    // A graph without a data range has no segment angles (the render stops
    // on it); the band is still named.
    if (range == 0) continue;
    // ar is degrees per data unit. A segment spans (DR1 + A1)·ar + Rot to (DR1 + A2)·ar + Rot,
    // compared as is with the pointer angle in 0..360.
    const double ar = (static_cast<double>(graph.A2) - graph.A1) / range;
    for (std::int32_t s = 1; s <= band.SegmentNumber; ++s) {
      const tSegment& segment = band.Segments[s];
      const double a1 = (graph.DR1 + static_cast<double>(segment.A1)) * ar + graph.Rot;
      const double a2 = (graph.DR1 + static_cast<double>(segment.A2)) * ar + graph.Rot;
      if (a1 <= out.A && out.A <= a2) out.Segment = s;
    }
  }
}

}  // namespace

Readout ReadPoint(const tOrbisk& graph, std::int32_t width, std::int32_t height, std::int32_t x,
                  std::int32_t y) {
  Readout out;
  out.X = x;
  out.Y = y;
  // Integer halves: for a width of 1001, cx is 500.
  const std::int32_t cx = width / 2;
  const std::int32_t cy = height / 2;
  const double dx = static_cast<double>(x) - cx;
  const double dy = static_cast<double>(y) - cy;
  out.R = std::sqrt(dx * dx + dy * dy);
  out.A = PointerAngle(dx, dy, out.R);
  FindBandAndSegment(graph, cx, out);
  return out;
}

std::string ReadoutText(const Readout& readout) {
  char angle[64];
  // The angle has one decimal in fixed notation, such as "135.0".
  const auto done = std::to_chars(angle, angle + sizeof angle, readout.A,
                                  std::chars_format::fixed, 1);
  return "X,Y:" + std::to_string(readout.X) + "," + std::to_string(readout.Y) +
         "; R=" + std::to_string(RoundToInt(readout.R)) + "; A=" +
         std::string(angle, done.ptr) + "; Band=" + std::to_string(readout.Band) +
         "; S=" + std::to_string(readout.Segment);
}

}  // namespace orbisk
