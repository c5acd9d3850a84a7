/*
 * Places one segment by the same float-by-float layout steps as the render pass. First come the
 * band's radii from the smaller centre coordinate and the border percentages, then the segment's
 * radii within the band, then its angle start and degrees per data unit. The result is plain
 * values, so many segments can be placed without the render frame.
 */
#include "render/SegmentPlace.h"

#include <algorithm>

#include "model/ScriptText.h"
#include "model/Session.h"

namespace orbisk {

SegmentPlace PlaceOfSegment(const Session& session, std::int32_t B, std::int32_t S,
                            std::int32_t oriX, std::int32_t oriY) {
  const tOrbisk& g = session.Graph;
  const tBands& band = g.Bands[static_cast<std::size_t>(B)];
  const tSegment& seg = band.Segments[static_cast<std::size_t>(S)];
  const float R = static_cast<float>(std::min(oriX, oriY));
  const float YRes = ToFloat(R / 100.0);
  const float YOff = ToFloat(static_cast<double>(g.InBorder) * YRes);
  const float Border = ToFloat(static_cast<double>(g.OutBorder) * YRes);
  const float AllBandHeight = ToFloat(R - (static_cast<double>(YOff) + Border));
  const float r1 = ToFloat(YOff + static_cast<double>(AllBandHeight) * band.R1 / 100.0);
  const float r2 = ToFloat(YOff + static_cast<double>(AllBandHeight) * band.R2 / 100.0);
  const float dr = ToFloat((static_cast<double>(r2) - r1) / 100.0 * (100.0 - band.OutSpacer));
  SegmentPlace p;
  p.SR1 = ToFloat(r1 + dr / 100.0 * (static_cast<double>(g.DR1) + seg.R1));
  const float SR2 = ToFloat(r1 + dr / 100.0 * (static_cast<double>(g.DR1) + seg.R2));
  p.DY = ToFloat(static_cast<double>(SR2) - p.SR1);
  p.RDR1 = seg.RDR1;
  p.SDR = ToFloat(static_cast<double>(seg.RDR2) - seg.RDR1);
  const double angleRes = session.Frame.AngleRes;
  const double range = static_cast<double>(seg.ADR2) - seg.ADR1 + seg.RightBorder;
  p.Start = g.Rot + (static_cast<double>(g.DR1) + seg.A1) * angleRes;
  p.Origin = seg.ADR1;
  p.ADR2 = seg.ADR2;
  // The right spacer widens the data range over the same arc. For example, an arc of 0..90 at
  // AngleRes 1 with ADR 0..80 and spacer 20 gives 90 / 100 = 0.9 degrees per unit.
  p.Res = range == 0 ? 0 : (static_cast<double>(seg.A2) - seg.A1) * angleRes / range;
  return p;
}

}  // namespace orbisk
